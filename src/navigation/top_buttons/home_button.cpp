#include "navigation/top_buttons/home_button.h"

#include "core/events/contest_events.h"
#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"
#include "navigation/screens/shown_screen.h"

namespace ribbon {
namespace {

Task<> UntilLeft(SceneNames screen) {
  co_await Until([screen] { return ShownScreen() != screen; });
}

// Until the player has answered, or has left by another way, as by sending her to the contest while the
// question was on its way. That question must not wait for the next doll.
Task<bool> AskToStartOver() {
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::StartOverPopUp);
  std::vector<Task<>> ends;
  ends.push_back(EventBus::Query(&IStartOverPopUp::IsAlreadyOnScreen));
  ends.push_back(UntilLeft(SceneNames::ScreenShot));
  if (co_await WhenAny(std::move(ends)) == 0) co_return EventBus::Query(&IStartOverPopUp::IsGoToMainMenu);
  EventBus::RaiseEvent<IPopUpManager>(
      [](IPopUpManager& windows) { windows.OnClosePopUp(PopUpName::StartOverPopUp); });
  co_return false;
}

}  // namespace

void HomeButton::OnClick() {
  // The second tap of a double tap acts while the first is on its way home, or when it has arrived.
  if (IsLeaving() || ShownScreen() == SceneNames::MainMenu) return;
  _leaving = Routine(Leave());
}

Task<> HomeButton::Leave() {
  const bool hasTakenPhoto = EventBus::Query(&IWhiteScreenForPhoto::IsAlreadyPhoto);
  EventBus::Send(&IWhiteScreenForPhoto::SetIsAlreadyPhoto, false);
  EventBus::Send(&IZoomController::OnChangeScreen, false);

  if (_sceneName == SceneNames::ScreenShot && !hasTakenPhoto && !co_await AskToStartOver()) co_return;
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
