#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

class DressUpController;
class ScreenShotScreenController;
class SkinCareController;
struct PositionsSettings;

// Names an asset in a bundle that ships with the game.
struct ShippedAsset {
  // The bundle's kind, such as "textures", for the stores that keep each kind apart.
  std::string folder;
  std::string bundle;
  std::string asset;

  void DeclareFields(Fields& fields);
};

// For trying a doll out: opens her straight into skin care, without start-up, the main menu or a server.
class TestDollSceneController final : public EntityBehaviour {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override { OpenDoll().Forget(); }
  Task<> OpenDoll();

  Ref<SkinCareController> skinCareController;
  Ref<DressUpController> dressUpController;
  Ref<ScreenShotScreenController> screenShotScreenController;
  std::shared_ptr<PositionsSettings> positionsSettings;
  ShippedAsset dollSkinningCare;
  ShippedAsset dollDressUp;
  ShippedAsset mainBackground;
  ShippedAsset particleSystemOnBack;
  // The atlases of the categories that have button pictures of their own.
  std::vector<ShippedAsset> additionalCategories;
  // What the photo screen offers.
  std::vector<ShippedAsset> background;
};

}  // namespace ribbon
