/*
 * Hands out one signal per event, and names the menu and game scenes by the application settings.
 */
#include "mainmenu/coloring/game_manager.h"

#include <map>

#include "core/settings/application_settings_provider.h"

namespace ribbon::coloring {

// The map makes a signal at the first request, so raising an event nobody asked for is harmless to
// look up.
Signal<>& GameManager::On(Event event) { return RunState<std::map<Event, Signal<>>>()[event]; }

std::string GameManager::MenuSceneName() {
  return ApplicationSettingsProvider::Current().MultiScrollGalleryEnabled() ? "MultiScrollMenu" : "Menu";
}

std::string GameManager::GameSceneName() {
  return ApplicationSettingsProvider::ColoringByNumbers ? "GameByNumbers" : "Game";
}

}  // namespace ribbon::coloring
