/*
 * Handles taps among the main menu's dolls. One handler reports a tap for the current main doll,
 * the other for the doll on its own node, where the tap either picks her or may play a voice. Both
 * ignore a click that belongs to a drag.
 */
#include "navigation/input/pointer_click_handlers.h"

#include "core/events/audio_events.h"
#include "core/events/mainmenu_events.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"
#include "mainmenu/dolls/loaded_doll.h"

namespace ribbon {

namespace {

constexpr double kSecondsBetweenTaps = 0.4;
constexpr double kSecondsAfterPick = 1;

}  // namespace

void PointerClickHandler::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.dragging) return;
  const Ref<IDollInMainMenu> mainDoll = EventBus::Query(&ICreatedDollsController::MainDoll);
  if (!mainDoll) throw ArgumentError();
  EventBus::Send(&IMoveCoroutineController::OnClickOnDoll, mainDoll);
}

void PointerClickHandlerWithDoll::Awake() { _doll = node().GetComponent<IDollInMainMenu>(); }

void PointerClickHandlerWithDoll::OnPointerClick(const PointerEventData& eventData) {
  // A tap 0.3 s after the last accepted one is dropped. It does not extend the 0.4 s, as the time
  // is stored only past this check.
  if (eventData.dragging || _isMainDoll || Clock::Now() - _lastClickTime < kSecondsBetweenTaps) return;
  _lastClickTime = Clock::Now();

  const bool isPlaceholder = static_cast<bool>(_doll.As<LoadedDoll>());
  const bool wasMoving = EventBus::Query(&IMoveCoroutineController::OnClickOnDoll, _doll);
  // A tap that catches a doll in motion does not pick her, but it can pick a placeholder. A
  // placeholder that is not picked stays silent.
  if ((!wasMoving || isPlaceholder) && EventBus::Query(&ICreatedDollsController::IsMainDoll, _doll)) {
    LockAfterPick().Forget();
  } else if (!isPlaceholder) {
    EventBus::Send(&IAudioManger::PlayDollVoiceInMainMenu);
  }
}

// For one second after a pick the flag turns further taps away, so she is not picked twice. The
// caller does not wait for it.
Task<> PointerClickHandlerWithDoll::LockAfterPick() {
  _isMainDoll = true;
  co_await Delay(kSecondsAfterPick);
  _isMainDoll = false;
}

}  // namespace ribbon
