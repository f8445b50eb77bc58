/*
 * Loads the assets that the test scene names from shipped bundles and hands them to the skin care,
 * dress-up and photo screens. The fields listed in DeclareFields say what to load and which
 * controllers receive it. Awake hands over the layouts, and Start launches OpenDoll, which ends by
 * asking for the skin care screen.
 */
#include "app/test_doll_scene_controller.h"

#include "contest/photo/screen_shot_screen_controller.h"
#include "core/events/navigation_events.h"
#include "core/saved/local_path_storage.h"
#include "dressup/doll_dress_up.h"
#include "dressup/dress_up_controller.h"
#include "engine/assets/bundle_archive.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/skin_care_controller.h"

namespace ribbon {
namespace {

// Loads in place, without a task. For folder "textures" and bundle "cats" it asks for the location
// of "cats" plus kBundleExtension under "textures". An asset that the bundle lacks throws, so
// callers never get null.
template <class T>
std::shared_ptr<T> Load(const ShippedAsset& name) {
  const std::shared_ptr<Bundle> bundle = OpenBundleFile(
      LocalPathStorage::GetStreamingAssetFolderLocation(name.bundle + kBundleExtension, name.folder));
  std::shared_ptr<T> asset = bundle->Load<T>(name.asset);
  if (!asset) throw NullReferenceError(bundle->PlaceOf(name.asset) + " is missing");
  return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(const std::vector<ShippedAsset>& names) {
  std::vector<std::shared_ptr<T>> assets;
  for (const ShippedAsset& name : names) assets.push_back(Load<T>(name));
  return assets;
}

}  // namespace

void ShippedAsset::DeclareFields(Fields& fields) {
  fields("folder", folder);
  fields("bundle", bundle);
  fields("asset", asset);
}

void TestDollSceneController::DeclareFields(Fields& fields) {
  fields("skinCareController", skinCareController);
  fields("dressUpController", dressUpController);
  fields("screenShotScreenController", screenShotScreenController);
  fields("positionsSettings", positionsSettings);
  fields("dollSkinningCare", dollSkinningCare);
  fields("dollDressUp", dollDressUp);
  fields("mainBackground", mainBackground);
  fields("particleSystemOnBack", particleSystemOnBack);
  fields("additionalCategories", additionalCategories);
  fields("background", background);
}

void TestDollSceneController::Awake() {
  if (!positionsSettings) throw NullReferenceError("the test scene names no layouts");
  ScaleAndPosOnStartSetter::Init(*positionsSettings);
}

Task<> TestDollSceneController::OpenDoll() {
  // Both screens are asked to initialise before either is awaited. The assets are loaded here,
  // while the arguments are built, so a missing one throws out of OpenDoll before its screen is
  // called.
  const Task<> skinCare =
      skinCareController->InitializeTestScreen(Prefab<DollSkinningCare>(Load<Template>(dollSkinningCare)));
  const Task<> dressUp = dressUpController->InitializeTestScreen(
      Prefab<DollDressUp>(Load<Template>(dollDressUp)), Load<Sprite>(mainBackground),
      Prefab<ParticleSystem>(Load<Template>(particleSystemOnBack)),
      LoadAll<SpriteAtlas>(additionalCategories));
  co_await skinCare;
  co_await dressUp;
  screenShotScreenController->InitializeTestScreen(LoadAll<Sprite>(background));
  // Sent last, once both tasks are done and the photo screen has its backgrounds, so that skin
  // care does not open on a half-prepared scene.
  EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::SkinCare);
}

}  // namespace ribbon
