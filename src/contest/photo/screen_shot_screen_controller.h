#pragma once

#include "contest/photo/screen_shot_screen_changer.h"
#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite.h"

namespace ribbon {

class BackGroundButton;

// Where the doll and her pet stand on the photo screen.
class ScreenShotScreenSettings final : public Component {
 public:
  Ref<Node> dollParent;
  Ref<Node> petParent;

  void DeclareFields(Fields& fields) override;
};

// Prepares the photo screen for a doll, and tears it down.
class ScreenShotScreenController final : public EntityBehaviour {
 public:
  Task<> InitializeScreen(std::vector<std::string> backGroundsNames);
  void InitializeTestScreen(std::vector<std::shared_ptr<Sprite>> backGrounds);
  void OnExitToMainMenu();

  void DeclareFields(Fields& fields) override;

 private:
  void CreateChangerOnce();

  Ref<ScreenShotScreenSettings> screenShotScreenSettings;
  Ref<BackGroundButton> backGroundButton;
  std::optional<ScreenShotScreenChanger> _screenShotScreenChanger;
};

}  // namespace ribbon
