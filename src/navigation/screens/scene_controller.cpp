#include "navigation/screens/scene_controller.h"

#include "core/events/mainmenu_events.h"
#include "core/ui/shader_animator.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "services/ads/ads_controller.h"

namespace ribbon {

void SceneController::OnEnable() {
  Subscribed::OnEnable();
  _senderEventsDragHandler.Subscribe();
  _dressUpScreenController.Subscribe();
}

void SceneController::OnDisable() {
  Subscribed::OnDisable();
  _senderEventsDragHandler.Unsubscribe();
  _dressUpScreenController.Unsubscribe();
}

void SceneController::EnableNewScreen(SceneNames sceneName) {
  _senderEventsDragHandler.InterruptDrag();
  for (const std::shared_ptr<Scene>& screen : screens) {
    const bool isWanted = screen->sceneName == sceneName;
    screen->EnableDisableScreen(isWanted);
    if (!isWanted) continue;
    shaderAnimator->min = screen->posForShaderAnimation.x;
    shaderAnimator->max = screen->posForShaderAnimation.y;
    _currScene = screen.get();
  }
  _dressUpScreenController.RecalculateMaxIndex();
  ReportToPopUps(sceneName).Forget();
}

Task<> SceneController::ReportToPopUps(SceneNames sceneName) {
  co_await NextFrame();
  EventBus::Send(&IPopUpManager::OnMoveNewScene, sceneName);
}

// A second caller waits for the same arrival: one that then opens a window, as the sent doll's contest, would
// otherwise open it on the screen that is being left.
Task<> SceneController::EnableStartScreen() {
  if (!_wayHome.IsRunning()) _wayHome = GoHome();
  return _wayHome;
}

Task<> SceneController::GoHome() {
  try {
    co_await AdsController::Instance()->TryShowInterstitialAdd();
  } catch (const std::exception& error) {
    // A broken advertisement must not keep the player from the menu.
    LogError(Describe(error));
  }
  // While what is being dragged still exists.
  _senderEventsDragHandler.InterruptDrag();
  EventBus::Send(&IGManager::OnBackToMainMenu);
  _dressUpScreenController.OnClickMainMenu();
  EnableNewScreen(SceneNames::MainMenu);
}

Ref<Camera> SceneController::GetCamera(SceneNames sceneName) const {
  for (const std::shared_ptr<Scene>& screen : screens) {
    if (screen->sceneName == sceneName) return screen->camera;
  }
  throw Error();
}

void SceneController::DeclareFields(Fields& fields) {
  fields("screens", screens);
  fields("shaderAnimator", shaderAnimator);
}

}  // namespace ribbon
