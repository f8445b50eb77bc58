#pragma once

#include "core/events/dressup_events.h"
#include "dressup/wardrobe/skeleton_slot_data.h"

namespace ribbon {

// Answers which underwear the worn categories hide.
class UnderwearController final : public IUnderwearController {
 public:
  explicit UnderwearController(std::shared_ptr<UnderwearTakeOffCategories> takeOffCategories)
      : _underwearTakeOffCategories(std::move(takeOffCategories)) {}

  std::pair<bool, bool> CheckOnUnderwear(bool isHaveBra, bool isHaveUnderPants,
                                         const std::vector<Category>& worn) const override;

 private:
  std::shared_ptr<UnderwearTakeOffCategories> _underwearTakeOffCategories;
};

// Holds the current doll's catalogue, and turns taps on thumbnails into requests to her.
class DressItemsController final : public IDressItemsController {
 public:
  // A new doll: the previous one's catalogue is forgotten.
  void SetData(std::shared_ptr<СonflictingCategoryList> conflicts,
               std::shared_ptr<UnderwearTakeOffCategories> takeOffCategories,
               std::shared_ptr<DollItemCategories> dollItemCategories) override;
  void InitList(WardrobeCatalogue catalogue) override { _slotsByCategories = std::move(catalogue); }
  std::shared_ptr<SkeletonSlotData> OnChooseItem(Category category, int id) override;
  bool OnRemoveClothing(Category category, int id) override;
  std::vector<int> GetColorCountSlotsInCategory(Category category) const override;
  const std::vector<SkeletonSlotWithColorData>& GetAttachmentsCountWithNames(Category category, int id) const;

  // It is on the bus at once, so that no catalogue can arrive before it.
  void SubscribeComponent() override;
  void UnsubscribeComponent() override;

 private:
  const std::vector<std::shared_ptr<SkeletonSlotData>>& ItemsOf(Category category) const;
  const SkeletonSlotData& ItemOf(Category category, int id, const char* errorText = "IN DOLL, no slot") const;

  WardrobeCatalogue _slotsByCategories;
  std::shared_ptr<СonflictingCategoryList> _conflicts;
  std::unique_ptr<UnderwearController> _underwearController;
  std::shared_ptr<DollItemCategories> _dollItemCategories;
  bool _isSubscribed = false;
};

}  // namespace ribbon
