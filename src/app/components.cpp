/*
 * Registers the component types area by area, through a function of each area's own, and then adds
 * the test scene's controller directly. Game's constructor calls it, so the types are known before
 * LoadScene instantiates a template.
 */
#include "app/components.h"

#include "app/test_doll_scene_controller.h"
#include "content/components.h"
#include "contest/components.h"
#include "core/components.h"
#include "dressup/components.h"
#include "engine/scene/component_registry.h"
#include "mainmenu/components.h"
#include "navigation/components.h"
#include "services/components.h"
#include "skincare/components.h"

namespace ribbon {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterContentComponents();
  RegisterMainMenuComponents();
  RegisterSkinCareComponents();
  RegisterDressUpComponents();
  RegisterContestComponents();
  RegisterNavigationComponents();
  RegisterServicesComponents();
  ComponentRegistry::Current().Add<TestDollSceneController>();
}

}  // namespace ribbon
