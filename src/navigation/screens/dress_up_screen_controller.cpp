/*
 * Moves through one run of screens that is split among several changers, keeping both the position
 * in the whole run and the number of the changer in use. A step goes to the current changer first;
 * when that reports that its own screens are used up, the neighbour is entered and its scene is
 * switched on. Changers have to be registered before the first step, because the limits come from
 * their screen counts.
 */
#include "navigation/screens/dress_up_screen_controller.h"

#include "engine/base/errors.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void DressUpScreenController::OnNextButtonClick() {
  // With changers of 3, 4 and 1 screens `_maxIndex` is 8 and `MaxIndex()` is 7, so a step from 7
  // is dropped.
  if (_currentIndex >= MaxIndex()) return;
  ++_currentIndex;
  bool isPastItsScreens = false;
  CurrentScreenChanger().NextScreen(isPastItsScreens);
  if (isPastItsScreens) EnterNeighbour(true);
}

void DressUpScreenController::OnPrevButtonClick() {
  if (_currentIndex <= 0) return;
  --_currentIndex;
  bool isPastItsScreens = false;
  CurrentScreenChanger().PrevScreen(isPastItsScreens);
  if (isPastItsScreens) EnterNeighbour(false);
}

void DressUpScreenController::EnterNeighbour(bool isNextElem) {
  _currIndexScreenChanger += isNextElem ? 1 : -1;
  CurrentScreenChanger().OnEnterScene(isNextElem);
  EventBus::Send(&ISceneController::EnableNewScreen, CurrentScreenChanger().SceneName());
}

void DressUpScreenController::OnClickMainMenu() {
  if (_screenChangers.empty()) return;
  _currIndexScreenChanger = 0;
  CurrentScreenChanger().OnEnterScene(true);
  _currentIndex = 0;
  EventBus::Send(&IUpButtonsController::CheckEnableDisableByScreenIndex, 0, _maxIndex);
  for (const Ref<IScreenChanger>& changer : _screenChangers) changer->ToInitialCurrentScreen();
}

void DressUpScreenController::AddScreenChanger(Ref<IScreenChanger> screenChanger, int countScreen) {
  // Changers register in the order of `SceneNames`, from `SkinCare` on; a repeated or early one
  // throws before anything is stored.
  if (static_cast<int>(screenChanger->SceneName()) != _curAddedSceneNameIndex) throw ArgumentError();
  ++_curAddedSceneNameIndex;
  _screenChangers.push_back(std::move(screenChanger));
  _maxIndex += countScreen;
}

void DressUpScreenController::DelayUntilAction(Ref<IWaitebleBool> waitUntil) {
  FreezeButtonsWhile(std::move(waitUntil)).Forget();
}

Task<> DressUpScreenController::FreezeButtonsWhile(Ref<IWaitebleBool> busy) {
  EventBus::Send(&IUpButtonsController::DisableButtons);
  // An empty `busy` ends the wait, so the buttons are enabled again.
  co_await While([busy] { return busy && busy->WaitWhenItTrue(); });
  EventBus::Send(&IUpButtonsController::EnableButtons);
}

// A changer's count can be replaced after it has registered, so the total is summed anew.
void DressUpScreenController::RecalculateMaxIndex() {
  _maxIndex = 0;
  for (const Ref<IScreenChanger>& changer : _screenChangers) _maxIndex += changer->MaxIndexScreen();
}

}  // namespace ribbon
