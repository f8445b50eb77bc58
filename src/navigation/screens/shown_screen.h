#pragma once

#include "core/events/navigation_events.h"
#include "navigation/screens/scene.h"

namespace ribbon {

// The main menu when nobody answers.
inline SceneNames ShownScreen() {
  const Ref<Scene> screen = EventBus::Query(&ISceneController::CurrScene);
  return screen ? screen->sceneName : SceneNames::MainMenu;
}

}  // namespace ribbon
