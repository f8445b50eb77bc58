#pragma once

#include "core/events/dressup_events.h"
#include "dressup/thumbnails/preview_controller_data.h"

namespace ribbon {

// One cell of the list.
struct PreviewWithFrame {
  Ref<Node> Parent;
  Ref<ribbon::PreviewFrame> PreviewFrame;

  int ID() const { return PreviewFrame->PreviewBehaviour->PreviewItem().ID(); }
};

// The thumbnail list of one doll's visit. Its cells are reused from one category to the next.
class PreviewItemController final : public IPreviewItemController {
 public:
  PreviewItemController(PreviewsByCategory previews, PreviewControllerData data);

  void OnMainMenuClick() override;
  void OnChoseNewCategory(Category category) override;
  // Every other frame is deselected.
  void OnItemClick(int instanceID) override;
  // Closes the sliders too, which were opened for her, when her page is still shown.
  void OnPetNotArrived(int id) override;

 private:
  void FitCells(std::size_t count);
  template <class T>
  Ref<T> CreateInNewCell(const Prefab<T>& frame) const;
  void AddCrossPromoCells() const;
  void SetLocks(Category category) const;
  void SetPaletteButtons(const std::vector<int>& zoneCounts) const;
  void SetActiveItem(Category category) const;
  PreviewFrame& FrameOf(int id) const;

  PreviewsByCategory _itemsPreviewByCategories;
  std::vector<PreviewWithFrame> _previewWithFrameList;
  PreviewControllerData _data;
};

}  // namespace ribbon
