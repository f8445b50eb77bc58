/*
 * Fetches downloaded content by its address and takes single assets out of the bundle. GetBundle
 * supplies the bundle, Take loads one asset from it, and MakeDoll chains Take with
 * InstantiateDoll. Faults in a bundle's content are reported through _isUnusable with its address,
 * which lets the owner drop it, while a bundle that cannot be had is not reported.
 */
#include "content/assets/asset_loader_from_server.h"

#include "content/web/kept_bundles.h"
#include "content/web/web_asset_loader.h"
#include "dressup/doll_dress_up.h"
#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "skincare/doll_skinning_care.h"

namespace ribbon {

// Opens the kept copy, and goes to the web when there is none. A failed request is logged, not
// thrown, so callers must be ready for a null bundle.
Task<std::shared_ptr<Bundle>> AssetLoaderFromServer::GetBundle(std::string url) {
  if (std::shared_ptr<Bundle> kept = co_await KeptBundles::Open(url)) co_return kept;
  const WebResponse response =
      co_await WebAssetLoader::Get(url)->AssetType(WebAssetContentType::AssetBundle).Run();
  if (response.Failed()) Log(url + " load fail");
  co_return response.bundle;
}

template <class T>
Task<std::shared_ptr<T>> AssetLoaderFromServer::Take(std::string assetName, std::string url) {
  const std::shared_ptr<Bundle> bundle = co_await GetBundle(url);
  // Says nothing about the bundle's content, so the address is not reported and a later call can
  // try it again.
  if (!bundle) co_return nullptr;
  const auto isUnusable = [this, url] { _isUnusable(url); };
  // BlamingTheBundle reports a load that throws an Error other than IoError, and rethrows it. A
  // missing asset comes back as null without a throw, so it needs the separate report below.
  std::shared_ptr<T> asset = BlamingTheBundle([&] { return bundle->Load<T>(assetName); }, isUnusable);
  if (!asset) isUnusable();
  co_return asset;
}

template <class T>
Task<Ref<T>> AssetLoaderFromServer::MakeDoll(std::string templateName, std::string url, Ref<Node> parent) {
  // MakeDoll is no coroutine and may return before the doll is made, so the callback keeps its own
  // copy of url. It covers a template that loads but cannot be instantiated; Take has already
  // reported one that is missing.
  return InstantiateDoll<T>(Take<Template>(std::move(templateName), url), std::move(parent),
                            [this, url] { _isUnusable(url); });
}

Task<Ref<DollInMainMenu>> AssetLoaderFromServer::GetDollMainMenu(std::string dollName, std::string url,
                                                                 Ref<Node> parent) {
  // The suffix matches AssetLoader::DollMainMenuKey, so for "mia" the template has the name that
  // the registry is asked for, "miamainmenu". The two must change together.
  return MakeDoll<DollInMainMenu>(dollName + "mainmenu", url, parent);
}

Task<Ref<DollSkinningCare>> AssetLoaderFromServer::InstantiateSkinningCareDoll(std::string dollName,
                                                                               std::string url,
                                                                               Ref<Node> parent) {
  return MakeDoll<DollSkinningCare>(dollName + "skinningcare", url, parent);
}

Task<Ref<DollDressUp>> AssetLoaderFromServer::InstantiateDressUpDoll(std::string dollName, std::string url,
                                                                     Ref<Node> parent) {
  return MakeDoll<DollDressUp>(dollName + "dressup", url, parent);
}

Task<std::shared_ptr<Sprite>> AssetLoaderFromServer::LoadBackgroundDoll(std::string backName,
                                                                        std::string url) {
  return Take<Sprite>(backName, url);
}

Task<Prefab<ParticleSystem>> AssetLoaderFromServer::GetParticle(std::string name, std::string url) {
  // Awaits the template here, since its root must be checked for a ParticleSystem; a null template
  // also ends as an empty prefab.
  co_return WithComponent<ParticleSystem>(co_await Take<Template>(name, url));
}

Task<std::shared_ptr<SpriteAtlas>> AssetLoaderFromServer::GetAdditionalCategories(std::string name,
                                                                                  std::string url) {
  return Take<SpriteAtlas>(name, url);
}

// Needs no name, as no asset is taken out here. Faults found later in the bundle are reported
// through AssetLoader::ForgetFailingInPlay instead.
Task<std::shared_ptr<Bundle>> AssetLoaderFromServer::LoadPet(std::string, std::string url) {
  return GetBundle(url);
}

}  // namespace ribbon
