/*
 * Shows the thumbnails of one category, or of the pets, in a scrolling list. Choosing a category
 * fits the number of cells, fills them with items, then sets locks, palette buttons and the
 * selected frame. Cells are reused between categories, so each of these steps must also undo what
 * the last page left. Later events only change which frame looks selected.
 */
#include "dressup/thumbnails/preview_item_controller.h"

#include <algorithm>

#include "core/bus/raise_if_heard.h"
#include "core/entities/entity_creator.h"
#include "core/events/services_events.h"
#include "core/saved/game_data_manager.h"
#include "dressup/pets/pet.h"
#include "dressup/wardrobe/skeleton_slot_data.h"
#include "services/crosspromo/preview_frame_for_cross_promo.h"

namespace ribbon {

PreviewItemController::PreviewItemController(PreviewsByCategory previews, PreviewControllerData data)
    : _itemsPreviewByCategories(std::move(previews)), _data(std::move(data)) {
  _data.GetRequiredPosSettings();
}

void PreviewItemController::OnMainMenuClick() {
  RaiseIfHeard<ICrossPromoManager>([](ICrossPromoManager& promotions) { promotions.DestroyAllCrossPromo(); });
  // Removes all the item cells; the next category builds them anew.
  FitCells(0);
}

void PreviewItemController::OnChoseNewCategory(Category category) {
  const bool isPetPage = category == Category::None;
  // A category without an entry makes at() throw, before any cell has changed.
  const std::vector<PreviewItem> items =
      isPetPage ? EventBus::Query(&IPetsController::GetItemsPreview) : _itemsPreviewByCategories.at(category);
  FitCells(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A reused frame may still be selected from the last page. It is reset before its new item
    // goes in.
    _previewWithFrameList[i].PreviewFrame->ToDefaultState();
    _previewWithFrameList[i].PreviewFrame->PreviewBehaviour->Init(items[i]);
  }
  AddCrossPromoCells();
  _data.scrollRect->SetNormalizedPosition(0);
  SetLocks(category);
  SetPaletteButtons(isPetPage
                        ? EventBus::Query(&IPetsController::GetCountColors)
                        : EventBus::Query(&IDressItemsController::GetColorCountSlotsInCategory, category));
  // Comes last, since selecting a frame also activates its palette button, which has only just
  // been added or removed.
  SetActiveItem(category);
}

void PreviewItemController::OnItemClick(int instanceID) {
  for (const PreviewWithFrame& cell : _previewWithFrameList) {
    // The sender keeps its look, as it has just selected itself.
    if (cell.PreviewFrame->InstanceId() != instanceID) cell.PreviewFrame->ToDefaultState();
  }
}

void PreviewItemController::OnPetNotArrived(int id) {
  for (const PreviewWithFrame& cell : _previewWithFrameList) {
    const PreviewItem& item = cell.PreviewFrame->PreviewBehaviour->PreviewItem();
    // The player may have turned to another page meanwhile, where a garment can bear the same id,
    // so the category is checked too.
    if (item.Category != Category::None || item.ID() != id) continue;
    cell.PreviewFrame->ToDefaultState();
    EventBus::Send(&IPaletteController::HideSliders, false);
  }
}

template <class T>
Ref<T> PreviewItemController::CreateInNewCell(const Prefab<T>& frame) const {
  const Ref<Node> cell =
      EntityCreator::CreateEntity(_data.parentForPreviewFramePrefab, _data.contentInScrollRect);
  // The cell gets the layout's size, while the frame inside it is scaled on its own.
  cell->SetSize(Vec2(_data.ParentForPreviewFramePrefabWightHeight));
  const Ref<T> created = EntityCreator::CreateEntity(frame, cell);
  created->node().SetLocalScale(_data.PreviewFramePrefabScale);
  return created;
}

void PreviewItemController::FitCells(std::size_t count) {
  // Shrinks from the end: going from 12 cells to 9 drops the last three and leaves the others in
  // place.
  for (; _previewWithFrameList.size() > count; _previewWithFrameList.pop_back()) {
    // Out of the row at once, not only at the end of the frame.
    _previewWithFrameList.back().Parent->SetActive(false);
    _previewWithFrameList.back().Parent->Destroy();
  }
  while (_previewWithFrameList.size() < count) {
    const Ref<PreviewFrame> frame = CreateInNewCell(_data.previewFramePrefab);
    // The picture is made once with its frame and stays empty until Init gives it an item.
    frame->PreviewBehaviour = EntityCreator::CreateEntity(_data.previewBehaviour, &frame->node());
    _previewWithFrameList.push_back({frame->node().Parent(), frame});
  }
}

void PreviewItemController::AddCrossPromoCells() const {
  RaiseIfHeard<ICrossPromoManager>([this](ICrossPromoManager& promotions) {
    std::vector<Ref<PreviewFrameForCrossPromo>> cells;
    // The manager is told how many item cells there are and answers how many to add. For 0 none
    // are made, but it still gets the empty list.
    for (int left = promotions.GetCrossPromoCount(static_cast<int>(_previewWithFrameList.size())); left > 0;
         --left) {
      const auto& cell = cells.emplace_back(CreateInNewCell(_data.previewFrameForCrossPromo));
      cell->Parent = cell->node().Parent();
    }
    promotions.AddCrossPromoFrames(cells);
  });
}

void PreviewItemController::SetLocks(Category category) const {
  const bool isPetPage = category == Category::None;
  const std::vector<int> won = isPetPage ? GameDataManager::GetUnlockContestItems() : std::vector<int>();
  for (const PreviewWithFrame& cell : _previewWithFrameList) {
    // A pet is locked unless her id is among those won. On other pages this is false for each
    // cell, which clears locks left by the pet page.
    cell.PreviewFrame->SetContestLock(isPetPage && std::ranges::count(won, cell.ID()) == 0);
  }
}

// Counts and cells are paired by index, so both must come in the same order. If their numbers
// differ, only the shared part is set.
void PreviewItemController::SetPaletteButtons(const std::vector<int>& zoneCounts) const {
  if (zoneCounts.size() != _previewWithFrameList.size())
    Log("<color=red>Error: </color> preview count not ravno items count");
  for (std::size_t i = 0; i < std::min(zoneCounts.size(), _previewWithFrameList.size()); ++i) {
    // An item with no colour zones gets an empty template, which takes away a button left on a
    // reused frame.
    _previewWithFrameList[i].PreviewFrame->SetPaletteButton(zoneCounts[i] != 0 ? _data.paletteButton
                                                                               : Prefab<PaletteButton>());
  }
}

void PreviewItemController::SetActiveItem(Category category) const {
  if (category == Category::None) {
    // Choosing her again would send her away.
    if (const Ref<Pet> pet = EventBus::Query(&IPetsController::CurrentCreatedPet))
      FrameOf(pet->Id).ToActiveState();
  } else if (const auto worn = EventBus::Query(&IDollDressedUp::GetActiveItem, category)) {
    // Unlike the pet, a worn item is chosen again in full, so its controller and the palette hear
    // of it, though without the button sound.
    FrameOf(worn->ID()).OnClickWithoutSoundsAndCheck();
  }
}

// Looks only among the cells now shown, so it throws for an item of another page.
PreviewFrame& PreviewItemController::FrameOf(int id) const {
  const auto cell = std::ranges::find(_previewWithFrameList, id, &PreviewWithFrame::ID);
  if (cell == _previewWithFrameList.end())
    throw OutOfRangeError("item " + std::to_string(id) + " has no thumbnail");
  return *cell->PreviewFrame;
}

}  // namespace ribbon
