/*
 * Loads the text "settings" when the singleton is constructed and parses it into the member that
 * Current hands out.
 */
#include "core/settings/application_settings_provider.h"

#include "core/logging/debug_log.h"

namespace ribbon {

ApplicationSettingsProvider::ApplicationSettingsProvider() {
  const std::shared_ptr<TextAsset> document = LoadTextAsset("settings");
  // Checked here because the loader returns null for a missing text, and the next line reads
  // through the pointer.
  if (!document) throw NullReferenceError("the resources lack the text \"settings\"");
  applicationSettings = ApplicationSettings::FromJSON(document->text);
}

std::shared_ptr<TextAsset> ApplicationSettingsProvider::LoadTextAsset(const std::string& name) {
  DebugLog::Log("ApplicationSettingsProvider.LoadTextAsset \"" + name + "\"");
  return Resources().Load<TextAsset>(name);
}

}  // namespace ribbon
