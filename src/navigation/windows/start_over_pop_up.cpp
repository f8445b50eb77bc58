/*
 * Asks its question with a sound and keeps the answer for whoever waits on it. The buttons and the
 * backdrop tap all end in Answer; a waiter awaits IsAlreadyOnScreen and then reads IsGoToMainMenu.
 */
#include "navigation/windows/start_over_pop_up.h"

#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void StartOverPopUp::Awake() {
  acceptButton->Init([this] { OnAcceptBtnClick(); });
  noButton->Init([this] { OnCloseBtnClick(); });
  closeButton->Init([this] { OnCloseBtnClick(); });
}

void StartOverPopUp::Show() {
  PopUp::Show();
  _isOnScreen = true;
  EventBus::Send(&IAudioManger::PlaySound, SoundName::start_over);
}

void StartOverPopUp::Close() {
  PopUp::Close();
  node().SetLocalPosition(Vec3(kParkedX, 0, 0));
  _isOnScreen = false;
}

void StartOverPopUp::Answer(bool isGoToMainMenu) {
  // Stored before Close clears the on-screen flag, so a waiter released by that flag reads this
  // answer and not the last one.
  _isGoToMainMenu = isGoToMainMenu;
  Close();
}

Task<> StartOverPopUp::IsAlreadyOnScreen() {
  co_await While([this] { return _isOnScreen; });
}

void StartOverPopUp::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("acceptButton", acceptButton);
  fields("noButton", noButton);
  fields("closeButton", closeButton);
  fields.Method("OnSquareClick", [this] { OnSquareClick(); });
}

}  // namespace ribbon
