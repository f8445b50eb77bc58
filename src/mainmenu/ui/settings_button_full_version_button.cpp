/*
 * Asks for the settings window over the event bus on a tap, and takes the button's position and
 * scale from the main menu part of the layout.
 */
#include "mainmenu/ui/settings_button_full_version_button.h"

#include "core/bus/event_bus.h"
#include "core/events/navigation_events.h"
#include "engine/scene/node.h"

namespace ribbon {

void SettingsButtonFullVersionButton::OnClick() {
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::SettingsPopUp);
}

void SettingsButtonFullVersionButton::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().mainMenuSettings;
  node().SetLocalPosition(Vec3(layout.settings, 0));
  node().SetLocalScale(layout.settingsScale);
}

}  // namespace ribbon
