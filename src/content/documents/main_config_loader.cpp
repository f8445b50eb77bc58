/*
 * Compares the downloaded configuration with the stored one to mark what needs downloading, and
 * builds the configuration to store for the next comparison.
 */
#include "content/documents/main_config_loader.h"

#include <algorithm>

#include "core/saved/game_data_manager.h"

namespace ribbon {

void MainConfigLoader::OnDocument(MainGameConfig document) {
  _mainConfig = std::move(document);
  if (const auto stored = GameDataManager::GetMainConfig()) _configFromPlayerPrefs = *stored;
  for (ConfigInfo& entry : _mainConfig.versionsConfig) {
    // Name and version must both match: stored "3" against new "4" needs a download, and so does a
    // name that was not stored.
    entry.isNeedDownload =
        std::ranges::none_of(_configFromPlayerPrefs.versionsConfig, [&](const ConfigInfo& stored) {
          return stored.configName == entry.configName && stored.version == entry.version;
        });
  }
}

MainGameConfig MainConfigLoader::ConfigToStore(const std::vector<std::string>& outdatedDocuments) const {
  MainGameConfig config = _mainConfig;
  const std::vector<ConfigInfo>& earlier = _configFromPlayerPrefs.versionsConfig;
  for (const std::string& name : outdatedDocuments) {
    const auto old = std::ranges::find(earlier, name, &ConfigInfo::configName);
    if (old == earlier.end()) {
      // Without an earlier version the entry is left out, so the next start finds no match and
      // downloads the document. The loop below then meets no entry of this name and does not read
      // `old`.
      std::erase_if(config.versionsConfig, [&](const ConfigInfo& entry) { return entry.configName == name; });
    }
    for (ConfigInfo& entry : config.versionsConfig) {
      if (entry.configName == name) entry.version = old->version;
    }
  }
  return config;
}

}  // namespace ribbon
