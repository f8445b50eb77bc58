#pragma once

#include <functional>
#include <string>

#include "device/device.h"
#include "engine/engine.h"

namespace ribbon {

struct GameOptions {
  engine::EngineOptions engine;
  device::Options device;
  // A file whose keys override those of config/local.json.
  std::string settingsFile;
  // The doll test scene in place of the game.
  bool isTestScene = false;
};

// One run of the game. The constructor brings up the engine, the settings and the device; it throws, with one
// line for the player, when that is impossible.
class Game {
 public:
  explicit Game(GameOptions options);

  // Creates the scene, which starts everything else.
  void LoadScene();

  engine::Engine& Engine() { return _engine; }

 private:
  engine::Engine _engine;
  bool _isTestScene;
};

}  // namespace ribbon
