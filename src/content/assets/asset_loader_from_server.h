#pragma once

#include "content/assets/asset_loader_from.h"

namespace ribbon {

// Downloaded content. What cannot be had is an error for the dolls, and an empty result otherwise.
struct IAssetLoaderFromServer : virtual Object {
  virtual Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, std::string url,
                                                    Ref<Node> parent) = 0;
  virtual Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, std::string url,
                                                                  Ref<Node> parent) = 0;
  virtual Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, std::string url,
                                                        Ref<Node> parent) = 0;
  virtual Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName, std::string url) = 0;
  virtual Task<Prefab<ParticleSystem>> GetParticle(std::string name, std::string url) = 0;
  virtual Task<std::shared_ptr<SpriteAtlas>> GetAdditionalCategories(std::string name, std::string url) = 0;
  virtual Task<std::shared_ptr<Bundle>> LoadPet(std::string name, std::string url) = 0;
};

// Opens the copy that is kept on the device, and asks the server only when that is gone.
class AssetLoaderFromServer : public AssetLoaderFrom, public IAssetLoaderFromServer {
 public:
  // Told the address of a bundle that was had but lacks the asset asked for, or whose asset fails to load.
  using UnusableBundle = std::function<void(const std::string& url)>;

  explicit AssetLoaderFromServer(UnusableBundle isUnusable) : _isUnusable(std::move(isUnusable)) {}

  Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, std::string url, Ref<Node> parent) override;
  Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, std::string url,
                                                          Ref<Node> parent) override;
  Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, std::string url,
                                                Ref<Node> parent) override;
  Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName, std::string url) override;
  Task<Prefab<ParticleSystem>> GetParticle(std::string name, std::string url) override;
  Task<std::shared_ptr<SpriteAtlas>> GetAdditionalCategories(std::string name, std::string url) override;
  Task<std::shared_ptr<Bundle>> LoadPet(std::string name, std::string url) override;

 private:
  Task<std::shared_ptr<Bundle>> GetBundle(std::string url);
  template <class T>
  Task<std::shared_ptr<T>> Take(std::string assetName, std::string url);
  template <class T>
  Task<Ref<T>> MakeDoll(std::string templateName, std::string url, Ref<Node> parent);

  UnusableBundle _isUnusable;
};

}  // namespace ribbon
