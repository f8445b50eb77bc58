#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/types/scene_names.h"
#include "core/ui/custom_button.h"

namespace ribbon {

// Leads back to the main menu. On the photo screen it asks first, unless a photo has been taken.
class HomeButton final : public CustomButton, public IEntityDependedOnResolution {
 public:
  // The screen that the button sits on.
  SceneNames SceneName() const { return _sceneName; }
  void SetSceneName(SceneNames sceneName) { _sceneName = sceneName; }
  // From the tap until the player has declined or is home.
  bool IsLeaving() const { return _leaving.IsRunning(); }
  // Shows or hides only the picture.
  void EnableDisable(bool isEnable);

  void GetRequiredPosSettings() override;

 private:
  void Start() override { GetRequiredPosSettings(); }
  void OnClick() override;
  Task<> Leave();

  SceneNames _sceneName = SceneNames::MainMenu;
  Routine _leaving;
};

}  // namespace ribbon
