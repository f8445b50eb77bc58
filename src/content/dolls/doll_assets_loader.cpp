/*
 * Decides which doll and pet bundles are missing, downloads them, and passes requests for dolls
 * and pets on to the asset loader. The `IsNeedToDownload` methods fill the queues and note what
 * each bundle must contain, so they have to run before the `DownloadMissing` methods, which empty
 * the pet queue or walk the doll queue. Each download goes through `LoadByKey`, which adds an
 * arrived bundle to `_cashedItems` and reports the response to `_refusals`. Those two records then
 * decide whether a bundle is asked for again.
 */
#include "content/dolls/doll_assets_loader.h"

#include <algorithm>

#include "content/assets/expected_assets.h"
#include "content/assets/local_asset_loader.h"
#include "content/web/web_asset_loader.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/dressup_events.h"
#include "core/events/mainmenu_events.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

// A part without a name or a version is never downloaded.
std::optional<BundleInfo> PartKey(const std::string& dollName, const BundleInfo& part) {
  if (part.name.empty() || part.version.empty()) return std::nullopt;
  // For a doll "rose" and a part "mainmenu" the bundle is "rosemainmenu" in the folder
  // "dollsmainmenu".
  const std::string name = dollName + part.name;
  return BundleInfo(name, part.version, BundleAddress("dolls" + part.name, name));
}

std::vector<BundleInfo> PartsOf(const DollResources& doll) {
  return {doll.dollMainMenuNameWithVersion, doll.dollSkinningCareNameWithVersion,
          doll.dollDressUpNameWithVersion};
}

}  // namespace

DollAssetsLoader::DollAssetsLoader(Ref<IAssetLoader> assetLoader) : _assetLoader(std::move(assetLoader)) {
  // The asset loader gets the record of cached items that the downloads below add to.
  _assetLoader->SetData(_cashedItems);
}

Task<std::vector<Ref<DollInMainMenu>>> DollAssetsLoader::GetLocalDollsInMainMenu(
    std::vector<std::string> dollNames, Ref<Node> parent) {
  // Remembered for `SwapPlaceholder`, which must not swap in a doll that was in the menu from the
  // start.
  _dollsOnStart = dollNames;
  std::vector<Ref<DollInMainMenu>> dolls;
  for (const std::string& name : dollNames) {
    try {
      dolls.push_back(co_await GetDollMainMenu(name, parent));
    } catch (const TaskCancelled&) {
      // Cancelling must end the whole method, not count as one doll's failure.
      throw;
    } catch (const std::exception& error) {
      LogError(name + " load fail: " + Describe(error));
      // An empty entry keeps the result in step with `dollNames`: if the second of three fails,
      // the first and third keep their places.
      dolls.emplace_back();
    }
  }
  co_return dolls;
}

Task<Ref<DollInMainMenu>> DollAssetsLoader::GetDollMainMenu(std::string dollName, Ref<Node> parent) {
  return _assetLoader->GetInMainMenu(dollName, parent);
}

Task<Ref<DollSkinningCare>> DollAssetsLoader::InstantiateSkinningCareDoll(std::string dollName,
                                                                          Ref<Node> parent) {
  return _assetLoader->InstantiateSkinningCareDoll(dollName, parent);
}

Task<Ref<DollDressUp>> DollAssetsLoader::InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) {
  return _assetLoader->InstantiateDressUpDoll(dollName, parent);
}

Task<std::shared_ptr<Bundle>> DollAssetsLoader::GetPet(std::string name) {
  return _assetLoader->GetPetsAssetBundle(name);
}

Task<std::shared_ptr<Bundle>> DollAssetsLoader::GetAssetBundle(std::string path) {
  return LocalAssetLoader::GetAssetBundle(std::move(path));
}

// More than a question: when anything is missing it also queues the doll, with just the missing
// bundles. A false answer means that nothing was queued.
bool DollAssetsLoader::IsNeedToDownloadDoll(const DollResources& doll, const AdditionalItemsConfig& items) {
  std::vector<BundleInfo> keys;
  for (const BundleInfo& part : PartsOf(doll)) {
    const std::optional<BundleInfo> key = PartKey(doll.dollName, part);
    if (!key) continue;
    keys.push_back(*key);
    _expectedAssets[key->name] = ExpectedAssets::DollPart(part.name, key->name);
  }
  // Also those that an earlier doll has queued: she cannot open without them. They are still downloaded once.
  for (const AdditionalBundleDoll& item : ItemsOf(doll, items)) {
    const BundleInfo& bundle = item.bundlesInfo;
    keys.emplace_back(bundle.name, bundle.version, BundleAddress(item.folderName, bundle.name));
  }
  // Removed only after every expectation has been noted, so `_expectedAssets` also knows the
  // bundles that are already cached.
  std::erase_if(keys, [this](const BundleInfo& key) { return _cashedItems->Has(key); });
  if (keys.empty()) return false;
  // The queue keeps her name with the keys, because her placeholder is swapped only when her own
  // bundles are done.
  _loadQueue.push_back({doll.dollName, std::move(keys)});
  return true;
}

std::vector<AdditionalBundleDoll> DollAssetsLoader::ItemsOf(const DollResources& doll,
                                                            const AdditionalItemsConfig& items) {
  std::vector<AdditionalBundleDoll> found;
  const auto lookUp = [&](const std::string& name, const AdditionalBundlesDoll& group,
                          BundleCheck (*expected)(std::string)) {
    // An empty name means that the doll has no such item.
    if (name.empty()) return;
    // `insert` reports true only for a name not seen before. This limits the error below to once
    // per name; an item that is found is returned for every doll that uses it.
    const bool isFirstCheck = _alreadyCheckedDollResources.insert(name).second;
    const auto bundle = std::ranges::find(group.bundlesInfo, name, &BundleInfo::name);
    if (bundle != group.bundlesInfo.end()) {
      found.push_back({{group.folderName}, *bundle});
      _expectedAssets[name] = expected(name);
    } else if (isFirstCheck) {
      LogError(Describe(ArgumentError(name)));
    }
  };
  lookUp(doll.dressUpBackgroundName, items.additionalTextures, ExpectedAssets::Background);
  lookUp(doll.dressUpParticleName, items.additionalParticles, ExpectedAssets::Particle);
  for (const std::string& name : doll.backgrounds)
    lookUp(name, items.additionalTextures, ExpectedAssets::Background);
  for (const std::string& name : doll.additionalCategoriesList)
    lookUp(name, items.additionalTextures, ExpectedAssets::Category);
  return found;
}

bool DollAssetsLoader::IsNeedToDownloadPet(const BundleInfo& pet) {
  if (_cashedItems->Has(pet)) return false;
  _petsLoadQueue.push_back(pet);
  _expectedAssets[pet.name] = ExpectedAssets::Pet(pet.name);
  return true;
}

// Makes a single attempt and returns whether the bundle arrived. Failures come back as false, and
// `LoadWithRetries` adds the repeats.
Task<bool> DollAssetsLoader::LoadByKey(BundleInfo key) {
  if (_refusals.Holds(key)) co_return false;
  // A document's names can make an address that the facility refuses.
  Task<WebResponse> download;
  // If building the request throws, `download` is never assigned and stays idle. The `IsRunning`
  // test below then skips the wait, and the attempt counts as failed.
  RunLogged([&] {
    const std::shared_ptr<WebAssetRequest> request = WebAssetLoader::Get(key.url);
    request->AssetType(WebAssetContentType::AssetBundle).Holding(ExpectedAssetOf(key.name));
    // Has to come before `Run`, while the request can still be changed.
    _refusals.AskIfChanged(key, *request);
    download = request->Run();
  });
  std::optional<WebResponse> response;
  if (download.IsRunning()) response = co_await download;
  // Noted before returning, since `LoadWithRetries` asks `_refusals` right after a failed attempt.
  if (response) _refusals.Note(key, *response);
  const bool hasArrived = response && !response->Failed();
  if (hasArrived) {
    _cashedItems->Add(key);
  } else {
    Log(key.url + " load fail");
  }
  co_return hasArrived;
}

BundleCheck DollAssetsLoader::ExpectedAssetOf(const std::string& name) const {
  const auto expected = _expectedAssets.find(name);
  // A name without a noted expectation gets an empty check.
  return expected == _expectedAssets.end() ? BundleCheck() : expected->second;
}

Task<bool> DollAssetsLoader::LoadWithRetries(BundleInfo key) {
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    // The first attempt starts at once; the next ones wait 1, 2, 4 seconds and so on, doubling
    // each time.
    if (attempt > 0) co_await Delay(1 << (attempt - 1));
    // Another doll may have fetched it meanwhile.
    if (_cashedItems->Has(key) || co_await LoadByKey(key)) co_return true;
    // A file that came whole and was refused would only be refused again.
    if (_refusals.Holds(key)) co_return false;
  }
  co_return false;
}

Task<bool> DollAssetsLoader::DownloadDollsPartOrBackgrounds(std::vector<BundleInfo> keys) {
  for (const BundleInfo& key : keys) {
    // The first bundle that cannot be had ends the loop, since the doll needs all of them. Later
    // keys are not tried, but the test below still asks about them.
    if (!co_await LoadWithRetries(key)) break;
  }
  // When an update fails, the earlier version serves.
  co_return std::ranges::all_of(
      keys, [this](const BundleInfo& key) { return _cashedItems->HasAnyVersion(key.name); });
}

Task<> DollAssetsLoader::DownloadMissingDollsFromServer() {
  std::vector<std::pair<std::string, Task<bool>>> downloads;
  // Every doll's download is started before any is awaited, so a slow doll does not delay the
  // start of the others. Swaps still follow the order of the queue.
  for (const MissingDoll& doll : _loadQueue)
    downloads.emplace_back(doll.dollName, DownloadDollsPartOrBackgrounds(doll.keys));
  for (const auto& [dollName, download] : downloads) {
    // Caught inside the loop, so one doll's failure does not keep the others from being swapped
    // in.
    try {
      if (co_await download) co_await SwapPlaceholder(dollName);
    } catch (const std::exception& error) {
      LogError(Describe(error));
    }
  }
}

Task<> DollAssetsLoader::SwapPlaceholder(std::string dollName) {
  // Stays an empty task when no menu is listening or when the doll was there from the start. The
  // names given to `GetLocalDollsInMainMenu` decide that, or the menu's own list if that method
  // was never called.
  Task<> swap;
  RaiseIfHeard<IMainMenuController>([&](IMainMenuController& menu) {
    // A shipped doll has been in the menu all along.
    const std::vector<std::string> shipped = _dollsOnStart.value_or(menu.dollsOnStart());
    if (std::ranges::count(shipped, dollName) == 0) swap = menu.SwapFromLoadingToDoll(dollName);
  });
  return swap;
}

Task<> DollAssetsLoader::DownloadMissingPetsFromServer() {
  while (!_petsLoadQueue.empty()) {
    // Copied before the pop, which destroys the queue's entry, and popped before the wait, so a
    // pet queued meanwhile is picked up by the same loop.
    const BundleInfo pet = _petsLoadQueue.front();
    _petsLoadQueue.pop_front();
    // When an update fails, the earlier version serves.
    if (co_await LoadByKey(pet) || _cashedItems->HasAnyVersion(pet.name)) AnnouncePet(pet.name);
    // Lets a frame pass between pets, so their announcements do not all fall into one frame.
    co_await NextFrame();
  }
}

// Gathers every address that the current documents offer and drops the refusals for all others.
// Addresses are built just as for the downloads, because a refusal is kept only if its address
// matches exactly.
void DollAssetsLoader::ForgetRefusalsNotOffered(const DollsResources& dolls,
                                                const AdditionalItemsConfig& items) {
  std::set<std::string> offered;
  for (const DollResources& doll : dolls.dolls) {
    for (const BundleInfo& part : PartsOf(doll))
      if (const std::optional<BundleInfo> key = PartKey(doll.dollName, part)) offered.insert(key->url);
  }
  // Whole groups count as offered, including items that no doll in the list uses.
  for (const AdditionalBundlesDoll* group :
       {&items.additionalTextures, &items.additionalParticles, &items.petsNames})
    for (const BundleInfo& bundle : group->bundlesInfo)
      offered.insert(BundleAddress(group->folderName, bundle.name));
  _refusals.KeepOnly(offered);
}

void DollAssetsLoader::AnnouncePet(const std::string& name) {
  // The name is captured by value, because the call may come only after this method has returned.
  EventBus::RaiseEventAfterObjectInitialize<IPetsController>(
      [name](IPetsController& pets) { pets.OnPetLoad(name).Forget(); });
}

}  // namespace ribbon
