/*
 * Keeps the current doll's items and answers requests about them by category and number. SetData
 * comes first, since it empties the catalogue, and InitList then fills it; until that, a lookup
 * throws. Choosing or removing an item changes nothing here: it is sent over the event bus to the
 * doll, who is also asked what she is wearing. The underwear controller is replaced with each doll
 * and follows this one on and off the bus.
 */
#include "dressup/wardrobe/dress_items_controller.h"

#include <algorithm>

namespace ribbon {

// A flag is true when she has the piece and something worn hides it: with A and B worn and a bra
// hidden by B, the first is true. Nothing worn gives two falses.
std::pair<bool, bool> UnderwearController::CheckOnUnderwear(bool isHaveBra, bool isHaveUnderPants,
                                                            const std::vector<Category>& worn) const {
  const auto isCovered = [&](const Underwear& piece) {
    return std::ranges::find_first_of(worn, piece.categoryWithout) != worn.end();
  };
  return {isHaveBra && isCovered(_underwearTakeOffCategories->Bra),
          isHaveUnderPants && isCovered(_underwearTakeOffCategories->UnderPants)};
}

void DressItemsController::SetData(std::shared_ptr<СonflictingCategoryList> conflicts,
                                   std::shared_ptr<UnderwearTakeOffCategories> takeOffCategories,
                                   std::shared_ptr<DollItemCategories> dollItemCategories) {
  _slotsByCategories.clear();
  _conflicts = std::move(conflicts);
  _dollItemCategories = std::move(dollItemCategories);
  // The old controller leaves the bus before it is destroyed.
  if (_underwearController) _underwearController->Unsubscribe();
  _underwearController = std::make_unique<UnderwearController>(std::move(takeOffCategories));
  if (_isSubscribed) _underwearController->Subscribe();
}

std::shared_ptr<SkeletonSlotData> DressItemsController::OnChooseItem(Category category, int id) {
  // An item already on is returned as it is, with its present colours; a new copy would bring the
  // presets back.
  if (auto worn = EventBus::Query(&IDollDressedUp::GetActiveItem, category); worn && worn->ID() == id)
    return worn;
  const auto copy = std::make_shared<SkeletonSlotData>(ItemOf(category, id));
  const auto conflict =
      std::ranges::find(_conflicts->conflictsList, category, &СonflictingCategory::category);
  // A category needs an entry even if it conflicts with nothing. The throw comes before anything
  // is sent to the doll.
  if (conflict == _conflicts->conflictsList.end()) throw ArgumentError();
  EventBus::Send(&IDollDressedUp::ChangeItems, copy, category, conflict->conflictWith);
  return copy;
}

bool DressItemsController::OnRemoveClothing(Category category, int id) {
  const auto button =
      std::ranges::find(_dollItemCategories->categories, category, &CategoryWithButtons::category);
  // A category without a button counts as removable.
  if (button != _dollItemCategories->categories.end() && button->isNotRemovable) return false;
  EventBus::Send(&IDollDressedUp::RemoveClothing, ItemOf(category, id).Names, category);
  return true;
}

std::vector<int> DressItemsController::GetColorCountSlotsInCategory(Category category) const {
  std::vector<int> counts;
  for (const auto& item : ItemsOf(category)) counts.push_back(item->CountColors);
  return counts;
}

const std::vector<SkeletonSlotWithColorData>& DressItemsController::GetAttachmentsCountWithNames(
    Category category, int id) const {
  return ItemOf(category, id, "GetAttachmentsCountWithNames - item = null").SlotsList;
}

void DressItemsController::SubscribeComponent() {
  _isSubscribed = true;
  Subscribe();
  if (_underwearController) _underwearController->Subscribe();
}

void DressItemsController::UnsubscribeComponent() {
  _isSubscribed = false;
  Unsubscribe();
  if (_underwearController) _underwearController->Unsubscribe();
}

const std::vector<std::shared_ptr<SkeletonSlotData>>& DressItemsController::ItemsOf(Category category) const {
  if (!_slotsByCategories.contains(category)) throw ArgumentError("IN DOLL, no category");
  return _slotsByCategories.at(category);
}

// The reference is to the catalogue's own item, so don't keep it past the next SetData or
// InitList.
const SkeletonSlotData& DressItemsController::ItemOf(Category category, int id, const char* errorText) const {
  const auto& items = ItemsOf(category);
  const auto item = std::ranges::find(items, id, &SkeletonSlotData::ID);
  if (item == items.end()) throw ArgumentError(errorText);
  return **item;
}

}  // namespace ribbon
