/*
 * Sets up the photo screen on entry: it resets the screen index, places the doll and pet under
 * their photo parents and tells the controls; without isNextScreen it does nothing.
 */
#include "contest/photo/screen_shot_screen_changer.h"

#include "dressup/doll_dress_up.h"
#include "dressup/placing.h"

namespace ribbon {

void ScreenShotScreenChanger::OnEnterScene(bool isNextScreen) {
  if (!isNextScreen) return;
  EventBus::Send(&IZoomController::OnChangeScreen, false);
  CurrentScreen = 0;
  PlaceDollAndPet(*_dollParent, *_petParent).OnMakeScreenShot();
  EventBus::Send(&IPaletteController::HideSliders, false);
  EventBus::Send(&IMiddleButtonsController::OnMoveOnOtherScreen);
}

}  // namespace ribbon
