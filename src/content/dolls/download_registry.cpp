/*
 * Records the downloaded bundles in a list that is read from the saved game data at construction
 * and saved after a change. Has and HasAnyVersion also look at the device, so an entry with
 * neither a kept nor a shipped bundle does not count, though it stays in the list. Add and the
 * lookups go by name, Forget by address.
 */
#include "content/dolls/download_registry.h"

#include <algorithm>

#include "content/assets/local_asset_loader.h"
#include "content/web/kept_bundles.h"
#include "core/platform/market_settings.h"
#include "core/saved/game_data_manager.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace ribbon {
namespace {

bool IsOnDevice(const BundleInfo& entry) {
  return KeptBundles::Has(entry.url) || LocalAssetLoader::Ships(entry.name);
}

}  // namespace

DownloadRegistry::DownloadRegistry() : _cashedItems(GameDataManager::GetCashedItems()) {}

bool DownloadRegistry::Has(const BundleInfo& key) const {
  return std::ranges::any_of(_cashedItems, [&](const BundleInfo& entry) {
    return entry.name == key.name && entry.version == key.version && IsOnDevice(entry);
  });
}

bool DownloadRegistry::HasAnyVersion(const std::string& name) const {
  return std::ranges::any_of(
      _cashedItems, [&](const BundleInfo& entry) { return entry.name == name && IsOnDevice(entry); });
}

// One entry is left for the name: after version 2 and then 3 are added, Has denies 2.
void DownloadRegistry::Add(const BundleInfo& key) {
  std::erase_if(_cashedItems, [&](const BundleInfo& entry) { return entry.name == key.name; });
  _cashedItems.push_back(key);
  Save();
}

void DownloadRegistry::Forget(const std::string& url) {
  LogWarning(url + " fails in play, and is to be downloaded again");
  // Done even when no entry has the address; the list is saved only if an entry went.
  KeptBundles::Forget(url);
  if (std::erase_if(_cashedItems, [&](const BundleInfo& entry) { return entry.url == url; }) > 0) Save();
}

// Unlike Has, this does not look at the device.
std::string DownloadRegistry::UrlOf(const std::string& name) const {
  const auto entry = std::ranges::find(_cashedItems, name, &BundleInfo::name);
  return entry == _cashedItems.end() ? std::string() : entry->url;
}

void DownloadRegistry::Save() const {
  // Unsaved, the change still holds for this run.
  RunLogged([this] { GameDataManager::SaveCashedItems(_cashedItems); });
}

// For the folder pets and the name cat, this gives the platform's base address, then pets, then
// cat with the bundle extension.
std::string BundleAddress(const std::string& folder, const std::string& bundleName) {
  return JoinPath(JoinPath(MarketSettings::Platform().GetURLAssetBundles(), folder),
                  bundleName + AssetLoaderFrom::BundleExtension);
}

}  // namespace ribbon
