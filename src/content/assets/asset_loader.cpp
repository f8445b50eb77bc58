/*
 * Picks where content comes from: a bundle that the registry lists goes to the server loader, and
 * the local loader serves the rest or steps in when the downloaded copy fails. GetAsset makes that
 * choice for dolls, backgrounds, particles and pets, while the other loading methods go straight
 * to one loader. The registry is shared and arrives through SetData; until then nothing counts as
 * downloaded. Bundles found faulty are dropped from it through ForgetFailingAt.
 */
#include "content/assets/asset_loader.h"

#include <algorithm>

#include "content/assets/asset_loader_from_server.h"
#include "content/assets/local_asset_loader.h"
#include "engine/base/log.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {

// The callback holds this, which no move can make stale: the declared destructor and the
// unique_ptr members leave the class neither copyable nor movable.
AssetLoader::AssetLoader()
    : _localLoader(std::make_unique<LocalAssetLoader>()),
      _serverLoader(
          std::make_unique<AssetLoaderFromServer>([this](const std::string& url) { ForgetFailingAt(url); })) {
}

// Defined here, where the loaders' types are complete: the header only declares them, and
// unique_ptr needs the full type to delete.
AssetLoader::~AssetLoader() = default;

std::string AssetLoader::IsAlreadyCashed(const std::string& name) const {
  return _cashedItems ? _cashedItems->UrlOf(name) : std::string();
}

// Finds the address from the name, as the registry forgets by address. A bundle that was not
// downloaded has none, and nothing happens.
void AssetLoader::ForgetFailingInPlay(std::string bundleName) {
  if (const std::string url = IsAlreadyCashed(bundleName); !url.empty()) ForgetFailingAt(url);
}

void AssetLoader::ForgetFailingAt(const std::string& url) const {
  if (_cashedItems) _cashedItems->Forget(url);
}

// Tries the downloaded bundle first and ends with the shipped one. The two member pointers name
// the same operation on either loader, and the pack holds a doll's parent or nothing. Parameters
// are taken by value, because the coroutine may use them after its caller has returned.
template <class T, class... Parent>
Task<T> AssetLoader::GetAsset(std::string objectName, std::string additionalForCashedCheck,
                              Task<T> (ILocalAssetLoader::*localLoad)(std::string, Parent...),
                              Task<T> (IAssetLoaderFromServer::*serverLoad)(std::string, std::string,
                                                                            Parent...),
                              Parent... parent) {
  // For "mia" and "mainmenu", the registry and Ships are asked about "miamainmenu", while the
  // loaders get plain "mia".
  const std::string bundleName = objectName + additionalForCashedCheck;
  if (const std::string url = IsAlreadyCashed(bundleName); !url.empty()) {
    // Noted before the wait, because the reference turns false when the parent is destroyed
    // meanwhile. With an empty pack the fold gives false, and the content then counts as still
    // wanted.
    const bool hadParent = (static_cast<bool>(parent) || ...);
    try {
      T asset = co_await (*_serverLoader.*serverLoad)(objectName, url, parent...);
      // An empty result is final only when nothing is shipped under that name; otherwise control
      // leaves the try block and reaches the local loader.
      if (asset || !LocalAssetLoader::Ships(bundleName)) co_return asset;
    } catch (const Error& error) {
      const bool isStillWanted = !hadParent || (static_cast<bool>(parent) || ...);
      // The error goes on to the caller when the parent has gone or no shipped copy exists.
      // Otherwise it becomes a warning, and the shipped copy is loaded below.
      if (!isStillWanted || !LocalAssetLoader::Ships(bundleName)) throw;
      LogWarning(Describe(error));
    }
  }
  co_return co_await (*_localLoader.*localLoad)(objectName, parent...);
}

Task<Ref<DollInMainMenu>> AssetLoader::GetInMainMenu(std::string dollName, Ref<Node> parent) {
  return GetAsset(dollName, DollMainMenuKey, &ILocalAssetLoader::GetDollMainMenu,
                  &IAssetLoaderFromServer::GetDollMainMenu, parent);
}

Task<Ref<DollSkinningCare>> AssetLoader::InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) {
  return GetAsset(dollName, SkinningCareFolderInStreamingAsset,
                  &ILocalAssetLoader::InstantiateSkinningCareDoll,
                  &IAssetLoaderFromServer::InstantiateSkinningCareDoll, parent);
}

Task<Ref<DollDressUp>> AssetLoader::InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) {
  return GetAsset(dollName, "dressup", &ILocalAssetLoader::InstantiateDressUpDoll,
                  &IAssetLoaderFromServer::InstantiateDressUpDoll, parent);
}

Task<std::shared_ptr<Sprite>> AssetLoader::LoadBackgroundDoll(std::string backName) {
  return GetAsset(backName, "", &ILocalAssetLoader::LoadBackgroundDoll,
                  &IAssetLoaderFromServer::LoadBackgroundDoll);
}

Task<Prefab<ParticleSystem>> AssetLoader::GetParticle(std::string name) {
  return GetAsset(name, "", &ILocalAssetLoader::GetParticle, &IAssetLoaderFromServer::GetParticle);
}

Task<std::shared_ptr<Bundle>> AssetLoader::GetPetsAssetBundle(std::string name) {
  return GetAsset(name, "", &ILocalAssetLoader::LoadPet, &IAssetLoaderFromServer::LoadPet);
}

Task<std::shared_ptr<SpriteAtlas>> AssetLoader::GetAdditionalCategories(std::string name) {
  // Goes round GetAsset, as there is no shipped copy to turn to: what the server loader returns or
  // throws is the outcome.
  return _serverLoader->GetAdditionalCategories(name, IsAlreadyCashed(name));
}

Task<std::shared_ptr<SpriteAtlas>> AssetLoader::GetDefaultTexturesForSkinningCareDoll() {
  return _localLoader->GetDefaultTexturesForSkinningCareDoll();
}

Task<std::shared_ptr<SpriteAtlas>> AssetLoader::GetDefaultSpriteAtlasItemCategory() {
  return _localLoader->GetDefaultSpriteAtlasItemCategory();
}

Task<Prefab<ParticleSystem>> AssetLoader::GetDollShineParticle() {
  return _localLoader->GetDollShineParticle();
}

Task<std::vector<std::shared_ptr<Sprite>>> AssetLoader::LoadBackgroundsDoll(
    std::vector<std::string> backNames) {
  std::vector<std::shared_ptr<Sprite>> backgrounds;
  // Loaded one after another, so result i belongs to name i, and a background that comes back
  // empty keeps its place. One that throws ends the whole list.
  for (const std::string& name : backNames) backgrounds.push_back(co_await LoadBackgroundDoll(name));
  co_return backgrounds;
}

Task<std::vector<SetOfSlotOnTable>> AssetLoader::LoadSetOfSlots(
    std::vector<SerializableSlotsNames> slotsKeys) {
  std::vector<SetOfSlotOnTable> sets;
  for (const SerializableSlotsNames& screen : slotsKeys) {
    // The reference survives the waits below, because sets grows only at the start of the next
    // turn. A screen without slot names still gets its empty set.
    SetOfSlotOnTable& set = sets.emplace_back();
    for (const std::string& name : screen.namesSlots)
      set.slots.push_back(co_await _localLoader->LoadToolsSlot(name));
  }
  co_return sets;
}

}  // namespace ribbon
