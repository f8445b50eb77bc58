#include "contest/windows/choose_doll_pop_up.h"

#include "core/events/contest_events.h"
#include "core/events/localization_events.h"
#include "core/platform/market_settings.h"
#include "engine/scene/scene_fields.h"
#include "navigation/screens/shown_screen.h"

namespace ribbon {

void SendDollButton::OnClick() {
  if (ShownScreen() == SceneNames::ScreenShot)
    EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ChooseDoll);
}

void ChooseDollPopUp::Close() {
  node().SetActive(false);
  isSendClicked = false;
  ++_closeCount;
}

void ChooseDollPopUp::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("closeButton", closeButton);
  fields("sendButton", sendButton);
  fields("dollImage", dollImage);
  fields("loadingCircle", loadingCircle);
}

void ChooseDollPopUp::Awake() {
  closeButton->Init([this] { Close(); });
  sendButton->Init([this] { Send().Forget(); });
}

Task<> ChooseDollPopUp::TakePicture() {
  // The photo button answers on every screen, but only on the photo screen is there a dressed doll to take;
  // elsewhere the window keeps what it had.
  if (ShownScreen() != SceneNames::ScreenShot) co_return;
  _tex2D =
      co_await EventBus::Query(&IScreenShotButton::ScreenShotButtonObj)->ScreenShotDollWithoutBackground();
  dollImage->SetSprite(_tex2D ? Sprite::Create(_tex2D) : nullptr);
}

// After a failure the button takes no more taps until the window is closed: a slow answer that has been
// given up on may still arrive, and a second upload would enter her twice.
Task<> ChooseDollPopUp::Send() {
  if (!node().IsActiveSelf() || std::exchange(isSendClicked, true)) co_return;
  const int closeCount = _closeCount;
  loadingCircle->StartRotate();
  bool isSent = false;
  try {
    co_await EventBus::Query(&IContestController::ContestControllerObj)->SendDoll(_tex2D);
    isSent = true;
  } catch (...) {
    LogError(DescribeCurrentError());
  }
  if (closeCount != _closeCount) co_return;
  loadingCircle->StopRotateAndHide();
  if (!isSent) {
    // The window stays as it was, so only this tells her that nothing was sent.
    MarketSettings::Platform().ShowToast(
        EventBus::Query(&ILocalizationManager::GetText, "key.doll_not_sent"));
    co_return;
  }

  Close();
  co_await EventBus::Query(&ISceneController::EnableStartScreen);
  // Windows move to the new screen a frame after the switch.
  co_await Frames(2);
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::Contest);
}

}  // namespace ribbon
