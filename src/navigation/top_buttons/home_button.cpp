#include "navigation/top_buttons/home_button.h"

#include "core/events/contest_events.h"
#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "navigation/screens/shown_screen.h"

namespace ribbon {

void HomeButton::OnClick() {
  // The second tap of a double tap acts while the first is on its way home, or when it has arrived.
  if (IsLeaving() || ShownScreen() == SceneNames::MainMenu) return;
  _leaving = Routine(Leave());
}

Task<> HomeButton::Leave() {
  const bool hasTakenPhoto = EventBus::Query(&IWhiteScreenForPhoto::IsAlreadyPhoto);
  EventBus::Send(&IWhiteScreenForPhoto::SetIsAlreadyPhoto, false);
  EventBus::Send(&IZoomController::OnChangeScreen, false);

  if (_sceneName == SceneNames::ScreenShot && !hasTakenPhoto) {
    EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::StartOverPopUp);
    co_await EventBus::Query(&IStartOverPopUp::IsAlreadyOnScreen);
    if (!EventBus::Query(&IStartOverPopUp::IsGoToMainMenu)) co_return;
  }
  if (_sceneName == SceneNames::DressUp) EventBus::Send(&IPaletteController::HideSliders, false);
  co_await EventBus::Query(&ISceneController::EnableStartScreen);
}

void HomeButton::EnableDisable(bool isEnable) { spriteRenderer->SetEnabled(isEnable); }

void HomeButton::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().globalSettings;
  node().SetLocalPosition(layout.homeBtnPos);
  node().SetLocalScale(layout.homeBtnScale);
}

}  // namespace ribbon
