/*
 * Turns entering the scene into page events for the category buttons. Coming forward steps to the
 * next page; coming back puts the doll and pet in place and announces the current page again.
 */
#include "dressup/dress_up_screen_changer.h"

#include "dressup/doll_dress_up.h"
#include "dressup/placing.h"

namespace ribbon {

DressUpScreenChanger::DressUpScreenChanger(int countScreen, SceneNames sceneName, Ref<Node> dollParent,
                                           Ref<Node> petParent)
    : ScreenChanger(countScreen, sceneName),
      _dollParent(std::move(dollParent)),
      _petParent(std::move(petParent)) {
  ToInitialCurrentScreen();
}

void DressUpScreenChanger::OnEnterScene(bool isNextElem) {
  EventBus::Send(&IZoomController::OnChangeScreen, true);
  if (isNextElem) {
    bool isPastThePages = false;
    return NextScreen(isPastThePages);
  }
  GetDollOnThisScreen();
  PrevScreenRaiseEvent();
}

void DressUpScreenChanger::GetDollOnThisScreen() const {
  PlaceDollAndPet(*_dollParent, *_petParent).SetDefaultAnimationForDoll();
}

void DressUpScreenChanger::NextScreenRaiseEvent() {
  // Both directions send this same event; `MiddleButtonsController` compares the index with its
  // own page to pick the side.
  EventBus::Send(&IMiddleButtonsController::OnSwapScreen, CurrentScreen);
}

}  // namespace ribbon
