#include "contest/components.h"

#include "contest/photo/screen_shot_screen_controller.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

void RegisterContestComponents() { ComponentRegistry::Current().Add<ScreenShotScreenController>(); }

}  // namespace ribbon
