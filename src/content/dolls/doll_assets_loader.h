#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "content/assets/asset_loader.h"
#include "content/documents/content_documents.h"
#include "content/dolls/download_refusals.h"
#include "content/dolls/download_registry.h"
#include "core/events/content_events.h"

namespace ribbon {

// Hands out the dolls, finds what the device lacks of them and of the pets, and downloads that.
class DollAssetsLoader : public IDollLoader {
 public:
  static constexpr char PetsLabel[] = "pets";
  // For one bundle of a doll. The pause after a failure begins at a second and doubles.
  static constexpr int kMaxAttempts = 6;

  explicit DollAssetsLoader(Ref<IAssetLoader> assetLoader);

  // In the order of the names. A doll that fails to load is logged, and her place is empty.
  Task<std::vector<Ref<DollInMainMenu>>> GetLocalDollsInMainMenu(std::vector<std::string> dollNames,
                                                                 Ref<Node> parent) override;
  Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, Ref<Node> parent) override;
  Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) override;
  Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) override;
  Task<std::shared_ptr<Bundle>> GetPet(std::string name) override;
  static Task<std::shared_ptr<Bundle>> GetAssetBundle(std::string path);

  bool IsNeedToDownloadDoll(const DollResources& doll, const AdditionalItemsConfig& items) override;
  bool IsNeedToDownloadPet(const BundleInfo& pet) override;
  // All dolls side by side. Their placeholders are swapped in the order of the check.
  Task<> DownloadMissingDollsFromServer() override;
  // One after another, each once.
  Task<> DownloadMissingPetsFromServer() override;

  // Tells the pets controller, as soon as there is one, that the pet can be loaded.
  static void AnnouncePet(const std::string& name);
  // Forgets the refusals of every address that neither document offers any more. Both must be the server's
  // or the cache's, not stand-ins for documents that could not be had.
  void ForgetRefusalsNotOffered(const DollsResources& dolls, const AdditionalItemsConfig& items);

 private:
  struct MissingDoll {
    std::string dollName;
    std::vector<BundleInfo> keys;
  };

  std::vector<AdditionalBundleDoll> ItemsOf(const DollResources& doll, const AdditionalItemsConfig& items);
  Task<bool> LoadByKey(BundleInfo key);
  // What play will take from the bundle of that name.
  BundleCheck ExpectedAssetOf(const std::string& name) const;
  Task<bool> LoadWithRetries(BundleInfo key);
  // Whether the doll can be played afterwards.
  Task<bool> DownloadDollsPartOrBackgrounds(std::vector<BundleInfo> keys);
  Task<> SwapPlaceholder(std::string dollName);

  std::shared_ptr<DownloadRegistry> _cashedItems = std::make_shared<DownloadRegistry>();
  DownloadRefusals _refusals;
  // By registry name, as the checks find them.
  std::map<std::string, BundleCheck> _expectedAssets;
  std::vector<MissingDoll> _loadQueue;
  std::deque<BundleInfo> _petsLoadQueue;
  // So that an item which its group does not list is reported once.
  std::set<std::string> _alreadyCheckedDollResources;
  Ref<IAssetLoader> _assetLoader;
  std::optional<std::vector<std::string>> _dollsOnStart;
};

}  // namespace ribbon
