#pragma once

#include "engine/scene/template.h"
#include "mainmenu/carousel/move_move_coroutine_controller.h"
#include "mainmenu/dolls/loaded_doll.h"
#include "mainmenu/ui/loading_circle.h"
#include "mainmenu/ui/ui_controller_main_menu.h"

namespace ribbon {

// The main menu's scene data. Each member is a field, except that the shipped dolls come from the asset that
// the field "catalogue" names.
class MainMenuSettings : public Component {
 public:
  // In the carousel's order.
  std::vector<std::string> dollsLoadedOnStart;
  // The placeholder of a download.
  Prefab<LoadedDoll> loadedDoll;
  float countSecondForSwipe = 0.3f;
  Ref<Node> parentDollsInInspector;
  UISettingsMainMenu uiSettingsMainMenu;
  std::shared_ptr<PositionsSettings> positionsSettings;
  MoveCoroutineControllerData moveCoroutineControllerData;
  Ref<LoadingCircle> loadingCircle;

  void DeclareFields(Fields& fields) override;
};

}  // namespace ribbon
