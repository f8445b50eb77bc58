#include "dressup/doll_dress_up.h"

#include <algorithm>

#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void DollDressUpDependencies::CheckComplete() const {
  if (preview && categoryForPlayAnimation && colorsForItems && conflictingList && dollItemCategories &&
      takeOffCategories)
    return;
  throw NullReferenceError("the doll's template lacks one of her dependencies");
}

void DollDressUpDependencies::DeclareFields(Fields& fields) {
  fields("backGroundName", backGroundName);
  fields("particleSystemForBackgroundName", particleSystemForBackgroundName);
  fields("backGrounds", backGrounds);
  fields("preview", preview);
  fields("categoryForPlayAnimation", categoryForPlayAnimation);
  fields("colorsForItems", colorsForItems);
  fields("conflictingList", conflictingList);
  fields("dollItemCategories", dollItemCategories);
  fields("takeOffCategories", takeOffCategories);
}

void DollDressUp::SetActiveItems() {
  dependencies.CheckComplete();
  EventBus::Send(&IDressItemsController::InitList,
                 SkeletonAnimToSlotsListsParser::Parse(_skeletonAnimation->GetSkeleton(),
                                                       *dependencies.colorsForItems, _activeItems));
  for (const auto& [category, item] : _activeItems) item->ApplyColors();
}

void DollDressUp::OnClick() {
  EventBus::Send(&IAudioManger::PlayTouchVoiceInDressUp);
  if (isHaveTouchAnimation) _figure.value().React(Touch);
}

void DollDressUp::ChangeItems(std::shared_ptr<SkeletonSlotData> item, Category category,
                              const std::vector<Category>& categoriesToClear) {
  RemoveConflictingItems(categoriesToClear);
  try {
    OnDressUpNewItem(item, category);
  } catch (const Error&) {
    // Pieces of an item that is not worn could never be taken off.
    for (const std::string& name : item->Names) HideSlot(name);
    UnderwearCheck();
    throw;
  }
  UnderwearCheck();
  ChoseAndPlayAnimation(category);
}

void DollDressUp::RemoveClothing(const std::vector<std::string>& slotNames, Category category) {
  if (_activeItems.erase(category) == 0) throw ArgumentError("RemoveClothing dress");
  for (const std::string& name : slotNames) HideSlot(name);
  UnderwearCheck();
}

std::shared_ptr<SkeletonSlotData> DollDressUp::GetActiveItem(Category category) const {
  return _activeItems.contains(category) ? _activeItems.at(category) : nullptr;
}

void DollDressUp::GetRequiredPosSettings() {
  _zoomedSize = GetPosSettings().dressUpSettings.dollColliderSize;
  _zoomedOffset = GetPosSettings().dressUpSettings.dollColliderOffset;
}

void DollDressUp::DeclareFields(Fields& fields) {
  fields("dependencies", dependencies);
  fields("isHaveUnderPants", isHaveUnderPants);
  fields("isHaveBra", isHaveBra);
  fields("isHaveTouchAnimation", isHaveTouchAnimation);
  fields("countDressUpForPlayAnim", countDressUpForPlayAnim);
  fields.Method("OnClick", [this] { OnClick(); });
}

void DollDressUp::Awake() {
  _skeletonAnimation = node().GetComponent<SkeletonAnimation>();
  _figure.emplace(_skeletonAnimation, IdleAnim);
  _collider2D = node().GetComponent<BoxCollider2D>();
  _defaultSize = _collider2D->Size();
  _defaultOffset = _collider2D->Offset();
  _currCountDressUp = countDressUpForPlayAnim - 1;
}

void DollDressUp::Start() {
  SetDefaultAnimationForDoll();
  GetRequiredPosSettings();
}

void DollDressUp::RemoveConflictingItems(const std::vector<Category>& categories) {
  for (const Category category : categories) {
    const auto worn = _activeItems.extract(category);
    if (!worn) continue;
    for (const std::string& name : worn.mapped()->Names) HideSlot(name);
  }
}

void DollDressUp::OnDressUpNewItem(const std::shared_ptr<SkeletonSlotData>& item, Category category) {
  for (const std::string& name : item->Names) ShowSlot(name);
  _activeItems[category] = item;
}

void DollDressUp::UnderwearCheck() {
  std::vector<Category> worn;
  for (const auto& [category, item] : _activeItems) worn.push_back(category);
  const auto [hideBra, hideUnderPants] =
      EventBus::Query(&IUnderwearController::CheckOnUnderwear, isHaveBra, isHaveUnderPants, worn);
  if (isHaveBra) hideBra ? HideSlot(BraName) : ShowSlot(BraName);
  if (isHaveUnderPants) hideUnderPants ? HideSlot(UnderPantsName) : ShowSlot(UnderPantsName);
}

void DollDressUp::ChoseAndPlayAnimation(Category category) {
  if (++_currCountDressUp != countDressUpForPlayAnim) return;
  _currCountDressUp = 0;
  const CategoryForPlayAnimation& reactions = *dependencies.categoryForPlayAnimation;
  if (std::ranges::count(reactions.categoriesForHappyUpAnim, category) > 0) {
    _figure.value().React(HappyUpAnim);
  } else if (std::ranges::count(reactions.categoriesForHappyAnim, category) > 0) {
    _figure.value().React(HappyAnim);
  }
  EventBus::Send(&IPetsController::HappyAnimForCurrentPet);
  EventBus::Send(&IAudioManger::PlayDollHappyDressUpSounds);
}

void DollDressUp::ShowSlot(const std::string& name) {
  Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
  try {
    skeleton.SetAttachment(name, name);
  } catch (const KeyNotFoundError&) {
    const std::string prefixed = std::string(kBodyPrefix) + name;
    skeleton.SetAttachment(prefixed, prefixed);
  }
}

void DollDressUp::HideSlot(const std::string& name) {
  const Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
  Ref<Slot> slot = skeleton.FindSlot(name);
  if (!slot) slot = skeleton.FindSlot(std::string(kBodyPrefix) + name);
  if (slot) slot->ClearAttachment();
}

void DollDressUp::SetTapArea(Vec2 size, Vec2 offset) {
  _collider2D->SetSize(size);
  _collider2D->SetOffset(offset);
}

}  // namespace ribbon
