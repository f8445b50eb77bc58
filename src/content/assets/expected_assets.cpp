#include "content/assets/expected_assets.h"

#include "content/assets/asset_loader.h"
#include "dressup/doll_dress_up.h"
#include "dressup/pages/category_pictures.h"
#include "dressup/pets/pet.h"
#include "engine/assets/bundle.h"
#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "skincare/doll_skinning_care.h"

namespace ribbon::ExpectedAssets {
namespace {

template <class T>
BundleCheck Holding(std::string name, std::string_view kind) {
  return [name = std::move(name), kind](Bundle& bundle) {
    if (!bundle.Load<T>(name))
      throw FormatError(bundle.Name() + " holds no " + std::string(kind) + " " + name);
  };
}

// Play instantiates it as its root's T.
template <class T>
BundleCheck TemplateOf(std::string name) {
  return [name = std::move(name)](Bundle& bundle) {
    Holding<Template>(name, "template")(bundle);
    if (!Prefab<T>(bundle.Load<Template>(name)).HasComponent())
      throw FormatError(bundle.PlaceOf(name) + " lacks the component that play asks for");
  };
}

// Every one of them.
BundleCheck All(std::vector<BundleCheck> checks) {
  return [checks = std::move(checks)](Bundle& bundle) {
    for (const BundleCheck& check : checks) check(bundle);
  };
}

// The screen that she opens takes them all.
BundleCheck DressUpDependencies(std::string name) {
  return [name = std::move(name)](Bundle& bundle) {
    Prefab<DollDressUp>(bundle.Load<Template>(name))->dependencies.CheckComplete();
  };
}

// So does hers.
BundleCheck SkinningCareComplete(std::string name) {
  return [name = std::move(name)](Bundle& bundle) {
    Prefab<DollSkinningCare>(bundle.Load<Template>(name))->CheckComplete();
  };
}

}  // namespace

BundleCheck DollPart(const std::string& part, std::string name) {
  if (part == AssetLoader::DollMainMenuKey) return TemplateOf<DollInMainMenu>(std::move(name));
  if (part == AssetLoader::SkinningCareFolderInStreamingAsset)
    return All({TemplateOf<DollSkinningCare>(name), SkinningCareComplete(name)});
  if (part == "dressup") return All({TemplateOf<DollDressUp>(name), DressUpDependencies(name)});
  return Holding<Template>(std::move(name), "template");
}

BundleCheck Background(std::string name) { return Holding<Sprite>(std::move(name), "sprite"); }

BundleCheck Particle(std::string name) { return TemplateOf<ParticleSystem>(std::move(name)); }

// Its atlas serves for nothing but the pictures of the category's button.
BundleCheck Category(std::string name) {
  return [name = std::move(name)](Bundle& bundle) {
    Holding<SpriteAtlas>(name, "sprite atlas")(bundle);
    const std::shared_ptr<SpriteAtlas> atlas = bundle.Load<SpriteAtlas>(name);
    for (const char* picture : {kCategoryButton, kChosenCategoryButton}) {
      if (!atlas->GetSprite(picture))
        throw FormatError(bundle.PlaceOf(name) + " holds no picture " + picture + " for its button");
    }
  };
}

// The thumbnail and the colours as she is listed, the template as she comes, and the one for a window, since
// any pet that is downloaded may be a week's prize.
BundleCheck Pet(std::string name) {
  return All({Holding<Sprite>(PetBundle::Preview(name), "sprite"),
              Holding<PetsColors>(PetBundle::Colors, "data asset"), TemplateOf<ribbon::Pet>(name),
              TemplateOf<PetInUI>(PetBundle::UiTemplate(name))});
}

}  // namespace ribbon::ExpectedAssets
