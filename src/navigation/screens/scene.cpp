/*
 * Turns one screen on or off by switching its camera and its raycasters together. Switching on has
 * two parts: camera and input change at once, while the top buttons and the background animation
 * follow after a fixed step. Switching off cancels a second part that is still pending, then stops
 * input and animation.
 */
#include "navigation/screens/scene.h"

#include "core/events/navigation_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "navigation/screens/back_ground_anim.h"

namespace ribbon {

void Scene::Enable() {
  SwitchCameraAndInput(true);
  FinishEnabling().Forget();
}

Task<> Scene::FinishEnabling() {
  // The scene controller switches its screens one after another in a single call, so the others
  // have been disabled by the time this resumes.
  co_await FixedStep();
  MoveOrDisableNextPrevBtn();
  StartBackGroundAnim();
}

void Scene::Disable() {
  // A screen that is left within the step must not claim the buttons or start its background afterwards.
  CancelTasks();
  SwitchCameraAndInput(false);
  if (backgroundAnim) backgroundAnim->Stop();
}

void Scene::StartBackGroundAnim() {
  if (backgroundAnim) backgroundAnim->Play();
}

void Scene::MoveOrDisableNextPrevBtn() {
  if (nextPrevButtonTransform) {
    EventBus::Send(&IUpButtonsController::MoveOnDifferentCanvas, nextPrevButtonTransform, sceneName);
  } else {
    EventBus::Send(&IUpButtonsController::DisableButtons);
  }
}

void Scene::SwitchCameraAndInput(bool isOn) {
  camera->SetEnabled(isOn);
  physicsRaycaster->SetEnabled(isOn);
  graphicRaycaster->SetEnabled(isOn);
}

void Scene::DeclareFields(Fields& fields) {
  fields("sceneName", sceneName);
  fields("camera", camera);
  fields("posForShaderAnimation", posForShaderAnimation);
  fields("physicsRaycaster", physicsRaycaster);
  fields("graphicRaycaster", graphicRaycaster);
  fields("nextPrevButtonTransform", nextPrevButtonTransform);
  fields("backgroundAnim", backgroundAnim);
}

}  // namespace ribbon
