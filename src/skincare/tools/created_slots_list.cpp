/*
 * Keeps the slots of the screens made so far in one list and slides them all together. A slot's
 * goal is worked out from its stored shownX and its distance in screens from the current one, not
 * from where it stands, so an interrupted slide leaves no lasting shift. A screen's slots are made
 * on the first visit only.
 */
#include "skincare/tools/created_slots_list.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {

namespace {

constexpr float kScreenSpacing = 20;

}  // namespace

void CreatedSlotsList::OnMainMenuClick() {
  // The count starts at one because the first screen's slots come through AddSlots, without
  // CreateScreen.
  _slotsCount = 1;
  _currentScreen = 0;
}

void CreatedSlotsList::RemoveSlots() {
  AbandonSlides();
  for (const Entry& entry : std::exchange(_slots, {})) entry.slot->node().Destroy();
}

// Each slot must still stand where it is to be shown, since that x is recorded; CreateScreen
// shifts its slots only afterwards.
void CreatedSlotsList::AddSlots(const std::vector<Ref<SlotOnTable>>& slots) {
  for (const Ref<SlotOnTable>& slot : slots)
    _slots.push_back({_currentScreen, slot, slot->node().Position().x});
}

bool CreatedSlotsList::CheckAgainstOnCurrentScreen(const ListsByKind<IBadOnFace>& activeBadOnFace) {
  return std::ranges::all_of(_slots, [&](const Entry& entry) {
    if (entry.screen > _currentScreen) return true;
    const FaceCareToolOnTable& tool = *entry.slot->ToolOnTable();
    const auto list = activeBadOnFace.find(tool.Against);
    return list == activeBadOnFace.end() ? tool.IsBadOnFaceDestroyed({})
                                         : tool.IsBadOnFaceDestroyed(list->second);
  });
}

Task<> CreatedSlotsList::Displace(int step, int index) {
  co_await While([this] { return _displaceNow; });
  _displaceNow = true;
  _currentScreen += step;
  try {
    // From the first screen, index 1 equals the count of 1 and the screen is made. On a later
    // visit the count is already 2, so its slots are reused.
    if (step > 0 && _slotsCount == index) CreateScreen(index);
    co_await Slide();
  } catch (...) {
    AbandonSlides();
    throw;
  }
  _displaceNow = false;
}

void CreatedSlotsList::CreateScreen(int index) {
  std::optional<std::vector<Ref<SlotOnTable>>> created;
  EventBus::RaiseEvent<IToolsCreator>([&](IToolsCreator& creator) { created = creator.CreateTools(index); });
  if (!created) throw ArgumentError();
  ++_slotsCount;
  AddSlots(*created);
  for (const Ref<SlotOnTable>& slot : *created) {
    slot->node().SetPosition(slot->node().Position() + Vec3(kScreenSpacing, 0, 0));
  }
}

Task<> CreatedSlotsList::Slide() {
  std::vector<Tween> moves;
  for (const Entry& entry : _slots) {
    // A slot with shownX 3 on screen 2 goes to 23 while screen 1 is current, and to -17 while
    // screen 3 is.
    const float x = entry.shownX + kScreenSpacing * static_cast<float>(entry.screen - _currentScreen);
    moves.push_back(
        TweenMoveX(entry.slot->node(), x, static_cast<float>(_data.displacementSpeed)).SetSpeedBased());
  }
  for (const Tween& move : moves) co_await move;
}

void CreatedSlotsList::AbandonSlides() {
  CancelTasks();
  _displaceNow = false;
}

}  // namespace ribbon
