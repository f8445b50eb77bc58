#pragma once

#include "core/prelude.h"
#include "core/types/scene_names.h"
#include "engine/draw/camera.h"
#include "engine/input/raycasters.h"

namespace ribbon {

class BackGroundAnim;

// One of the four screens. Its objects are always active: showing it switches on its camera and its input.
class Scene final : public virtual Object {
 public:
  void Enable();
  void Disable();
  void EnableDisableScreen(bool isEnable) { isEnable ? Enable() : Disable(); }
  void StartBackGroundAnim();
  void MoveOrDisableNextPrevBtn();

  void DeclareFields(Fields& fields);

  SceneNames sceneName = SceneNames::MainMenu;
  Ref<Camera> camera;
  // The world x at which the shine sweep starts, and the one at which it starts over.
  Vec2 posForShaderAnimation;
  Ref<PhysicsRaycaster> physicsRaycaster;
  Ref<GraphicRaycaster> graphicRaycaster;
  // Where the top buttons sit; empty on a screen without them.
  Ref<Node> nextPrevButtonTransform;
  Ref<BackGroundAnim> backgroundAnim;

 private:
  void SwitchCameraAndInput(bool isOn);
  Task<> FinishEnabling();
};

}  // namespace ribbon
