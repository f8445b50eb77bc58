/*
 * Finds the bundles that ship inside the game and takes one named asset out of each, or the whole
 * bundle for a pet. A request joins a bundle name and a folder into a path, opens that file, and
 * loads the asset by a name that may differ from the bundle's. Prefabs are then asked for their
 * component, and dolls are placed under the given parent. `Ships` and `ShipsToolSlot` look only at
 * whether a file is there, so a true answer does not promise that the bundle opens.
 */
#include "content/assets/local_asset_loader.h"

#include "core/saved/local_path_storage.h"
#include "dressup/doll_dress_up.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {
namespace {

// Adds the extension, so callers pass bare names. A name that cannot be a file there throws
// `ArgumentError`: the two checks below turn that into false, while the loaders let it reach their
// caller.
std::string PathOf(const std::string& bundleName, const std::string& folder) {
  return LocalPathStorage::GetStreamingAssetFolderLocation(bundleName + AssetLoaderFrom::BundleExtension,
                                                           folder);
}

}  // namespace

bool LocalAssetLoader::Ships(const std::string& bundleName) try {
  // The tools folder is not searched, as slots have their own check with their own suffix. One
  // match is enough, whichever folder holds it.
  for (const char* folder :
       {MainMenuFolderInStreamingAsset, SkinningCareFolderInStreamingAsset, DressUpFolderInStreamingAsset,
        TexturesFolder, ParticlesFolder, PetsFolderInStreamingAsset}) {
    if (FileExists(PathOf(bundleName, folder))) return true;
  }
  return false;
} catch (const ArgumentError&) {
  // A name from a server that no file may have.
  return false;
}

bool LocalAssetLoader::ShipsToolSlot(const std::string& slotName) try {
  return FileExists(PathOf(slotName + SlotKey, ToolsInStreamingAssetFolderKey));
} catch (const ArgumentError&) {
  // A name that would lead out of the folder.
  return false;
}

Task<std::shared_ptr<Bundle>> LocalAssetLoader::GetAssetBundle(std::string path) {
  try {
    co_return co_await OpenBundleFileAsync(path);
  } catch (const Error& error) {
    // The new error carries no details, so the cause has to be logged before it is replaced.
    LogWarning(Describe(error));
    throw ArgumentError();
  }
}

// The strings are taken by value because the coroutine still needs them after the caller's own may
// be gone.
template <class T>
Task<std::shared_ptr<T>> LocalAssetLoader::GetAssetFromStreamingAssets(std::string filenameAssetBundle,
                                                                       std::string folder,
                                                                       std::string assetName) {
  const std::string path = PathOf(filenameAssetBundle, folder);
  const std::shared_ptr<Bundle> bundle = co_await GetAssetBundle(path);
  std::shared_ptr<T> asset = bundle->Load<T>(assetName);
  // The bundle opened but holds no such asset of type `T`. The error names the bundle's path, not
  // the asset.
  if (!asset) throw NullReferenceError(path);
  co_return asset;
}

Task<std::shared_ptr<Sprite>> LocalAssetLoader::LoadBackgroundDoll(std::string backName) {
  return GetAssetFromStreamingAssets<Sprite>(backName, TexturesFolder, backName);
}

Task<std::shared_ptr<Bundle>> LocalAssetLoader::LoadPet(std::string petName) {
  co_return co_await GetAssetBundle(PathOf(petName, PetsFolderInStreamingAsset));
}

Task<std::shared_ptr<SpriteAtlas>> LocalAssetLoader::GetDefaultTexturesForSkinningCareDoll() {
  return GetAssetFromStreamingAssets<SpriteAtlas>(DefaultTexturesForSkinningCareDollKey, TexturesFolder,
                                                  "skinningCareDoll");
}

Task<std::shared_ptr<SpriteAtlas>> LocalAssetLoader::GetDefaultSpriteAtlasItemCategory() {
  return GetAssetFromStreamingAssets<SpriteAtlas>(DefaultCategorySpriteAtlasKey, TexturesFolder,
                                                  "categorySpriteAtlas");
}

Task<Prefab<ParticleSystem>> LocalAssetLoader::GetDollShineParticle() {
  co_return WithComponent<ParticleSystem>(co_await GetAssetFromStreamingAssets<Template>(
      PartiсleSystemDressUpKey, ParticlesFolder, "shineSkinningCareDoll"));
}

Task<Prefab<ParticleSystem>> LocalAssetLoader::GetParticle(std::string name) {
  co_return WithComponent<ParticleSystem>(
      co_await GetAssetFromStreamingAssets<Template>(name, ParticlesFolder, name));
}

Task<Prefab<SlotOnTable>> LocalAssetLoader::LoadToolsSlot(std::string slotName) {
  co_return WithComponent<SlotOnTable>(co_await GetAssetFromStreamingAssets<Template>(
      slotName + SlotKey, ToolsInStreamingAssetFolderKey, slotName + "Slot"));
}

// For a doll "rose" this opens the bundle "rosemainmenu" in "dollsmainmenu" and takes the asset
// "roseMainMenu". The case differs between the two names, so one cannot stand in for the other.
Task<Ref<DollInMainMenu>> LocalAssetLoader::GetDollMainMenu(std::string dollName, Ref<Node> parent) {
  return InstantiateDoll<DollInMainMenu>(
      GetAssetFromStreamingAssets<Template>(dollName + DollMainMenuKey, MainMenuFolderInStreamingAsset,
                                            dollName + "MainMenu"),
      parent);
}

Task<Ref<DollSkinningCare>> LocalAssetLoader::InstantiateSkinningCareDoll(std::string dollName,
                                                                          Ref<Node> parent) {
  return InstantiateDoll<DollSkinningCare>(
      GetAssetFromStreamingAssets<Template>(dollName + DollSkinningCareKey,
                                            SkinningCareFolderInStreamingAsset, dollName + "SkinningCare"),
      parent);
}

// The same scheme: "rose" gives the bundle "rosedressup" and the asset "roseDressUp".
Task<Ref<DollDressUp>> LocalAssetLoader::InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) {
  return InstantiateDoll<DollDressUp>(
      GetAssetFromStreamingAssets<Template>(dollName + "dressup", DressUpFolderInStreamingAsset,
                                            dollName + "DressUp"),
      parent);
}

}  // namespace ribbon
