/*
 * Gives the component registry the main menu's component types in a single call.
 */
#include "mainmenu/components.h"

#include "engine/scene/component_registry.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/dolls/loaded_doll.h"
#include "mainmenu/main_menu_controller.h"
#include "mainmenu/main_menu_settings.h"
#include "mainmenu/startup/company_logo.h"
#include "mainmenu/startup/g_manager.h"
#include "mainmenu/ui/fashion_weekend_button.h"
#include "mainmenu/ui/loading_circle.h"
#include "mainmenu/ui/settings_button_full_version_button.h"

namespace ribbon {

void RegisterMainMenuComponents() {
  // A new component class of the main menu has to join this list. MoveMoveCoroutineController has
  // no include of its own above: its header comes in through main_menu_settings.h.
  ComponentRegistry::Current()
      .Add<CompanyLogo, DollInMainMenu, FashionWeekendButton, GManager, LoadedDoll, LoadingCircle,
           MainMenuController, MainMenuSettings, MoveMoveCoroutineController,
           SettingsButtonFullVersionButton>();
}

}  // namespace ribbon
