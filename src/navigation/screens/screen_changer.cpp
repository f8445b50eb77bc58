/*
 * Moves a position within one group of screens and tells the caller when a step leaves the group.
 */
#include "navigation/screens/screen_changer.h"

#include "core/events/navigation_events.h"

namespace ribbon {

ScreenChanger::ScreenChanger(int countScreen, SceneNames sceneName)
    : _sceneName(sceneName), _maxIndexScreen(countScreen) {
  EventBus::Send(&IDressUpScreenController::AddScreenChanger, Ref<IScreenChanger>(this), countScreen);
}

void ScreenChanger::NextScreen(bool& onNextScreen) {
  // With 3 screens the last is 2: 2 + 1 == 3, so the step reports the end and moves nothing.
  onNextScreen = CurrentScreen + 1 == _maxIndexScreen;
  if (onNextScreen) return;
  ++CurrentScreen;
  NextScreenRaiseEvent();
}

void ScreenChanger::PrevScreen(bool& onPrevScreen) {
  onPrevScreen = CurrentScreen == 0;
  --CurrentScreen;
  if (!onPrevScreen) PrevScreenRaiseEvent();
}

}  // namespace ribbon
