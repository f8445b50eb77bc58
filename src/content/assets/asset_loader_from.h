#pragma once

#include "content/assets/asset_types.h"
#include "content/assets/bundle_faults.h"
#include "engine/assets/bundle_archive.h"

namespace ribbon {

// What the loaders of shipped and of downloaded content share.
class AssetLoaderFrom {
 public:
  static constexpr const char* BundleExtension = kBundleExtension;
  static constexpr char SlotKey[] = "slot";
  static constexpr char ToolsInStreamingAssetFolderKey[] = "tools";
  static constexpr char PartiсleSystemDressUpKey[] = "shineskinningcaredoll";
  static constexpr char DefaultCategorySpriteAtlasKey[] = "category";
  static constexpr char DefaultTexturesForSkinningCareDollKey[] = "skinningcaredoll";
  static constexpr char TexturesFolder[] = "textures";
  static constexpr char ParticlesFolder[] = "particle";

 protected:
  // Empty when the template's root has no T.
  template <class T>
  static Prefab<T> WithComponent(std::shared_ptr<Template> source) {
    const Prefab<T> prefab(std::move(source));
    return prefab.HasComponent() ? prefab : Prefab<T>();
  }

  // Throws when there is no template. A doll whose parent has been destroyed meanwhile is no longer wanted.
  // `isUnusable` learns of a template that there is but that cannot be made.
  template <class T>
  static Task<Ref<T>> InstantiateDoll(Task<std::shared_ptr<Template>> loading, Ref<Node> parent,
                                      std::function<void()> isUnusable = {}) {
    const bool hadParent = static_cast<bool>(parent);
    const Prefab<T> prefab(co_await loading);
    if (hadParent && !parent) throw TaskCancelled();
    if (!prefab) co_return prefab.Instantiate(parent.get());
    co_return BlamingTheBundle([&] { return prefab.Instantiate(parent.get()); }, isUnusable);
  }
};

}  // namespace ribbon
