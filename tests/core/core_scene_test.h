#pragma once

#include "core/components.h"
#include "device/desktop.h"
#include "engine/assets/bundle.h"
#include "engine/scene/template.h"
#include "support/device_test.h"

namespace ribbon {

// The scene's core objects, with the game's own sounds, fonts and layouts.
class CoreSceneTest : public support::DeviceTest {
 protected:
  // A new run, without any object yet.
  void Restart(Vec2i screenSize = {540, 960}) {
    RestartDevice({.resourcesFolder = device::DesktopOptions(dataFolder.Path()).contentFolder + "/resources",
                   .randomSeed = 1,
                   .screenSize = screenSize});
    RegisterCoreComponents();
  }

  Node& StartCore() {
    Restart();
    return Resources().Load<Template>("screens/core")->Instantiate(nullptr);
  }

  static Node& Create(std::string_view json) { return Template::Parse(json)->Instantiate(nullptr); }
};

}  // namespace ribbon
