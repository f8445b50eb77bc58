#pragma once

#include "content/assets/asset_loader_from.h"

namespace ribbon {

// The content that ships with the game. A bundle that is missing or damaged is an `ArgumentError`, and an
// asset that its bundle lacks a `NullReferenceError`.
struct ILocalAssetLoader : virtual Object {
  virtual Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName) = 0;
  virtual Task<std::shared_ptr<Bundle>> LoadPet(std::string petName) = 0;
  virtual Task<std::shared_ptr<SpriteAtlas>> GetDefaultTexturesForSkinningCareDoll() = 0;
  virtual Task<std::shared_ptr<SpriteAtlas>> GetDefaultSpriteAtlasItemCategory() = 0;
  virtual Task<Prefab<ParticleSystem>> GetDollShineParticle() = 0;
  virtual Task<Prefab<ParticleSystem>> GetParticle(std::string name) = 0;
  virtual Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<Prefab<SlotOnTable>> LoadToolsSlot(std::string slotName) = 0;
  virtual Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) = 0;
};

class LocalAssetLoader : public AssetLoaderFrom, public ILocalAssetLoader {
 public:
  static constexpr char DollMainMenuKey[] = "mainmenu";
  static constexpr char MainMenuFolderInStreamingAsset[] = "dollsmainmenu";
  static constexpr char SkinningCareFolderInStreamingAsset[] = "dollsskinningcare";
  static constexpr char DollSkinningCareKey[] = "skinningcare";
  static constexpr char DressUpFolderInStreamingAsset[] = "dollsdressup";
  static constexpr char PetsFolderInStreamingAsset[] = "pets";

  // Whether a doll part, background, particle effect or pet of that bundle name ships with the game.
  static bool Ships(const std::string& bundleName);
  // Whether this version of the game has the tool slot of that name.
  static bool ShipsToolSlot(const std::string& slotName);
  static Task<std::shared_ptr<Bundle>> GetAssetBundle(std::string path);

  Task<std::shared_ptr<Sprite>> LoadBackgroundDoll(std::string backName) override;
  Task<std::shared_ptr<Bundle>> LoadPet(std::string petName) override;
  Task<std::shared_ptr<SpriteAtlas>> GetDefaultTexturesForSkinningCareDoll() override;
  Task<std::shared_ptr<SpriteAtlas>> GetDefaultSpriteAtlasItemCategory() override;
  Task<Prefab<ParticleSystem>> GetDollShineParticle() override;
  Task<Prefab<ParticleSystem>> GetParticle(std::string name) override;
  Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, Ref<Node> parent) override;
  Task<Prefab<SlotOnTable>> LoadToolsSlot(std::string slotName) override;
  Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) override;
  Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) override;

 private:
  template <class T>
  Task<std::shared_ptr<T>> GetAssetFromStreamingAssets(std::string filenameAssetBundle, std::string folder,
                                                       std::string assetName);
};

}  // namespace ribbon
