#pragma once

#include "content/assets/asset_types.h"
#include "content/dolls/download_registry.h"
#include "core/entities/interfaces.h"

namespace ribbon {

struct IAssetLoaderFromServer;
struct ILocalAssetLoader;

// The download registry, which the doll loader keeps up to date. Downloaded content that fails in play is
// dropped from it.
using SharedRegistry = std::shared_ptr<DownloadRegistry>;

// Where the screens get content, whether it was downloaded or ships with the game. Nothing is kept between
// calls. Shipped content that cannot be had throws; so does a downloaded doll, while other downloaded content
// then comes back empty.
struct IAssetLoader : virtual IDataSettable<SharedRegistry> {
  virtual Task<Ref<DollInMainMenu>> GetInMainMenu(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<std::shared_ptr<SpriteAtlas>> GetDefaultTexturesForSkinningCareDoll() = 0;
  virtual Task<std::shared_ptr<SpriteAtlas>> GetDefaultSpriteAtlasItemCategory() = 0;
  virtual Task<std::vector<SetOfSlotOnTable>> LoadSetOfSlots(
      std::vector<SerializableSlotsNames> slotsKeys) = 0;
  virtual Task<Prefab<ParticleSystem>> GetDollShineParticle() = 0;
  virtual Task<Prefab<ParticleSystem>> GetParticle(std::string name) = 0;
  virtual Task<std::vector<std::shared_ptr<Sprite>>> LoadBackgroundsDoll(
      std::vector<std::string> backNames) = 0;
  virtual Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName) = 0;
  virtual Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) = 0;
  // Never shipped: throws for a category that has not been downloaded.
  virtual Task<std::shared_ptr<SpriteAtlas>> GetAdditionalCategories(std::string name) = 0;
  virtual Task<std::shared_ptr<Bundle>> GetPetsAssetBundle(std::string name) = 0;
  // A bundle handed out whole, such as a pet's, whose user finds that it fails in play. When it was
  // downloaded, the registry drops it as it drops a doll's, and the next start downloads it again.
  virtual void ForgetFailingInPlay(std::string bundleName) = 0;
};

// Prefers what the registry lists, and falls back to shipped content of the same name.
class AssetLoader : public IAssetLoader {
 public:
  static constexpr char DollMainMenuKey[] = "mainmenu";
  static constexpr char SkinningCareFolderInStreamingAsset[] = "skinningcare";

  AssetLoader();
  ~AssetLoader() override;

  void SetData(SharedRegistry data) override { _cashedItems = std::move(data); }
  // The address that a bundle was downloaded from, in whatever version; empty when it was not.
  std::string IsAlreadyCashed(const std::string& name) const;

  Task<Ref<DollInMainMenu>> GetInMainMenu(std::string dollName, Ref<Node> parent) override;
  Task<std::shared_ptr<SpriteAtlas>> GetDefaultTexturesForSkinningCareDoll() override;
  Task<std::shared_ptr<SpriteAtlas>> GetDefaultSpriteAtlasItemCategory() override;
  Task<std::vector<SetOfSlotOnTable>> LoadSetOfSlots(std::vector<SerializableSlotsNames> slotsKeys) override;
  Task<Prefab<ParticleSystem>> GetDollShineParticle() override;
  Task<Prefab<ParticleSystem>> GetParticle(std::string name) override;
  Task<std::vector<std::shared_ptr<Sprite>>> LoadBackgroundsDoll(std::vector<std::string> backNames) override;
  Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName) override;
  Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) override;
  Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) override;
  Task<std::shared_ptr<SpriteAtlas>> GetAdditionalCategories(std::string name) override;
  Task<std::shared_ptr<Bundle>> GetPetsAssetBundle(std::string name) override;
  void ForgetFailingInPlay(std::string bundleName) override;

 private:
  void ForgetFailingAt(const std::string& url) const;
  // The registry knows the bundle as the two names joined. A doll's loaders also take her parent.
  template <class T, class... Parent>
  Task<T> GetAsset(std::string objectName, std::string additionalForCashedCheck,
                   Task<T> (ILocalAssetLoader::*localLoad)(std::string, Parent...),
                   Task<T> (IAssetLoaderFromServer::*serverLoad)(std::string, std::string, Parent...),
                   Parent... parent);

  std::unique_ptr<ILocalAssetLoader> _localLoader;
  std::unique_ptr<IAssetLoaderFromServer> _serverLoader;
  SharedRegistry _cashedItems;
};

}  // namespace ribbon
