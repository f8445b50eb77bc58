/*
 * Spaces cross-promotion cells among the thumbnails and reuses the cells of the previous list.
 * GetCrossPromoCount drops surplus cells and returns how many to create. AddCrossPromoFrames must
 * follow with those, since it also places the reused cells, deals them offers and updates the
 * carried item count.
 */
#include "services/crosspromo/cross_promo_manager.h"

#include "content/download_manager.h"
#include "services/crosspromo/preview_frame_for_cross_promo.h"

namespace ribbon {
namespace {

void MoveToEnd(Node& cell) { cell.SetSiblingIndex(static_cast<int>(cell.Parent()->Children().size())); }

}  // namespace

void CrossPromoManager::SetConfig(std::shared_ptr<CrossPromoOffersConfig> config) {
  const MainGameConfig& main = DownloadManager::MainGameConfig();
  _frequency = main.itemListFrequency;
  _gridRandomizedOffers = OfferDeck(config->ItemsList);
  SetEnabled(main.isCrossPromoEnabled);
}

int CrossPromoManager::GetCrossPromoCount(int frameListCount) {
  if (!IsEnabled() || !_gridRandomizedOffers.HasOffers() || _frequency < 1) return 0;
  _lastPreviewCount = frameListCount;
  // With a frequency of 5, 3 items carried over and a list of 9, this is 12 / 5 = 2 cells.
  const int wanted = (_meetInPreviewsCategoryAfterLastCrossPromo + frameListCount) / _frequency;
  KeepOnly(wanted);
  return wanted - static_cast<int>(_frames.size());
}

void CrossPromoManager::AddCrossPromoFrames(const std::vector<Ref<PreviewFrameForCrossPromo>>& listFrames) {
  _frames.insert(_frames.end(), listFrames.begin(), listFrames.end());
  // Where they stood in the last list, they would be counted as items.
  for (const auto& frame : _frames) MoveToEnd(*frame->Parent);

  int itemsBefore = 0;
  int cellsBefore = 0;
  for (const auto& frame : _frames) {
    SetNewOffer(frame, false);
    // Only the first cell is brought forward by the carried items. In the same example the cells
    // follow items 2 and 7, at sibling indexes 2 and 8, and 9 - 7 = 2 items are carried on.
    itemsBefore += _frequency - std::exchange(_meetInPreviewsCategoryAfterLastCrossPromo, 0);
    frame->Parent->SetSiblingIndex(itemsBefore + cellsBefore++);
  }
  _meetInPreviewsCategoryAfterLastCrossPromo += _lastPreviewCount - itemsBefore;
}

void CrossPromoManager::SetNewOffer(Ref<PreviewFrameForCrossPromo> previewFrameForCrossPromo,
                                    bool isAfterClick) {
  previewFrameForCrossPromo->CrossPromoOffer = GetGridRandomCrossPromo();
  previewFrameForCrossPromo->SetCrossPromoImage(isAfterClick);
}

void CrossPromoManager::KeepOnly(std::size_t count) {
  for (; _frames.size() > count; _frames.pop_back()) {
    // The loop's pop_back still runs, so an empty reference is simply dropped.
    if (!_frames.back()) continue;
    // Out of the row at once, not only at the end of the frame.
    Node& cell = *_frames.back()->Parent;
    cell.SetActive(false);
    MoveToEnd(cell);
    cell.Destroy();
  }
}

}  // namespace ribbon
