#pragma once

#include <memory>
#include <vector>

#include "core/entities/entity_behaviour.h"
#include "core/events/navigation_events.h"
#include "navigation/input/sender_events_drag_handler.h"
#include "navigation/screens/dress_up_screen_controller.h"
#include "navigation/screens/scene.h"

namespace ribbon {

class ShaderAnimator;

// Shows one screen at a time. Owns the screen index and the drag router.
class SceneController final : public Subscribed<>, public ISceneController {
 public:
  Ref<Scene> CurrScene() const override { return _currScene; }
  // Does nothing while an earlier call is still under way.
  Task<> EnableStartScreen() override;
  void EnableNewScreen(SceneNames sceneName) override;
  Ref<Camera> GetCamera(SceneNames sceneName) const override;

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override { EnableNewScreen(SceneNames::MainMenu); }
  void OnEnable() override;
  void OnDisable() override;

  Task<> GoHome();
  Task<> ReportToPopUps(SceneNames sceneName);

  Ref<Scene> _currScene;
  std::vector<std::shared_ptr<Scene>> screens;
  Ref<ShaderAnimator> shaderAnimator;
  DressUpScreenController _dressUpScreenController;
  SenderEventsDragHandler _senderEventsDragHandler;
  Task<> _wayHome;
};

}  // namespace ribbon
