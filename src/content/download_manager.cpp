/*
 * Runs the start-up of downloaded content: Awake creates the loaders, and LoadContent then works
 * through the rest as one coroutine. The main configuration comes first, because LoadText looks up
 * the entries of other documents in it. Dolls and pets are then checked against the device, and
 * only after that are the missing ones fetched, with the pictures last. Many failures are logged
 * or replaced by an empty document on the way, so that later steps still run. Two flags tell the
 * rest of the game how far this has come.
 */
#include "content/download_manager.h"

#include <algorithm>

#include "content/documents/additional_items_loader.h"
#include "content/documents/doll_list_loader.h"
#include "content/documents/main_config_loader.h"
#include "content/documents/notification_loader.h"
#include "content/dolls/doll_assets_loader.h"
#include "contest/contest_config_loader.h"
#include "contest/contest_loader.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/mainmenu_events.h"
#include "core/events/navigation_events.h"
#include "core/platform/market_settings.h"
#include "core/platform/server_path_storage.h"
#include "core/saved/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"
#include "services/crosspromo/cross_promo_loader.h"

namespace ribbon {
namespace {

constexpr double kPauseBeforePictures = 1;

// Start-up waits for the hub, so no failure may end its work.
Task<> Logged(Task<> task) {
  try {
    co_await task;
  } catch (const std::exception& error) {
    LogError(Describe(error));
  }
}

// Waiting would not mend a bad entry or address, so the loader gets an empty document instead.
Task<> LoadOrTakeEmpty(Ref<ITextLoader> loader, std::function<void()> load) {
  try {
    load();
  } catch (const Error& error) {
    LogError(Describe(error));
    // A load that threw leaves nothing under way that could end the wait below.
    loader->OnSuccessDownload("{}");
  }
  co_await Until([loader] { return loader->IsSuccessDownload(); });
}

}  // namespace

DownloadManager::DownloadManager() = default;

DownloadManager::~DownloadManager() = default;

Ref<IDollLoader> DownloadManager::DollLdr() { return Instance()->_dollLoader.get(); }

const MainGameConfig& DownloadManager::MainGameConfig() {
  return Instance()->_mainConfigLoader->MainConfig();
}

void DownloadManager::OnDownloadError() {
  Log("fail con");
  RaiseIfHeard<IPopUpManager>([](IPopUpManager& windows) { windows.OnCallPopUp(PopUpName::FailConnection); });
}

void DownloadManager::OnSuccessDownload() {
  RaiseIfHeard<IPopUpManager>(
      [](IPopUpManager& windows) { windows.OnClosePopUp(PopUpName::FailConnection); });
}

void DownloadManager::DeclareFields(Fields& fields) { fields("downloadsContent", downloadsContent); }

void DownloadManager::Awake() {
  const bool enableContest = Deployment().enableContest;
  CreateLoaders(enableContest);
  // Nobody awaits the work, so the rest of the game follows it through IsInitialDownload and
  // AllDollsChecked.
  if (downloadsContent) LoadContent(enableContest).Forget();
}

void DownloadManager::CreateLoaders(bool enableContest) {
  _mainConfigLoader = std::make_unique<MainConfigLoader>(OnDownloadError, OnSuccessDownload);
  // The game plays well without offers, so their failure opens no window.
  _crossPromoLoader = std::make_unique<CrossPromoLoader>(nullptr, OnSuccessDownload);
  _dollListLoader = std::make_unique<DollListLoader>(OnDownloadError, OnSuccessDownload);
  _notificationConfigLoader = std::make_unique<NotificationLoader>(OnDownloadError, OnSuccessDownload);
  _additionalItemsLoader = std::make_unique<AdditionalItemsLoader>(OnDownloadError, OnSuccessDownload);
  _assetLoader = std::make_unique<ribbon::AssetLoader>();
  // The doll loader only borrows the asset loader, which must therefore exist first. It is also
  // declared first in the class, so that it is destroyed later.
  _dollLoader = std::make_unique<DollAssetsLoader>(_assetLoader.get());
  // Without contests both contest loaders stay null, so the code that uses them has to be reached
  // only when contests are enabled.
  if (!enableContest) return;
  _contestLoader = std::make_unique<ribbon::ContestLoader>(OnDownloadError, OnSuccessDownload);
  _contestConfigLoader = std::make_unique<ContestConfigLoader>(OnDownloadError, OnSuccessDownload);
}

Task<> DownloadManager::LoadContent(bool enableContest) {
  co_await Logged(LoadConfigs(enableContest));
  // Set even when LoadConfigs has failed, since Logged swallows the exception; otherwise whoever
  // waits for the flag would wait for the whole run.
  _isInitialDownload = true;
  ForgetRefusalsNoLongerOffered();

  const Task<> petCheck = enableContest ? Logged(CheckPetsToDownload()) : Task<>();
  co_await CheckDollsToDownload();
  _allDollsChecked = true;

  // The check of the pets has to end before the missing ones are fetched, because the download
  // takes no list and relies on what the checks have found.
  co_await petCheck;
  // Logged, so that a failure among the pets does not keep the dolls from being downloaded.
  co_await Logged(_dollLoader->DownloadMissingPetsFromServer());
  co_await _dollLoader->DownloadMissingDollsFromServer();

  co_await Delay(kPauseBeforePictures);
  _crossPromoLoader->LoadCrossPromoImages();
  co_await _notificationConfigLoader->LoadNotificationImages();
}

Task<> DownloadManager::LoadConfigs(bool enableContest) {
  // Has to end before the others start: LoadText finds their addresses, and whether they have
  // changed, in this document.
  co_await LoadMainConfig();
  co_await WhenAll(
      {LoadDollListNames(), LoadAdditionalItemsConfig(), LoadCrossPromoConfig(), LoadNotificationsConfig()});
  if (enableContest) {
    co_await LoadContestConfig();
    // Logged on its own, so that a failed request or an unknown contest status skips neither the
    // closing of the window nor the saving below.
    co_await Logged(MakeFirstContestRequests());
    // A failed contest request has opened the window, and nothing else would close it.
    OnSuccessDownload();
  }
  // Comes after the last LoadText, since each of them may still add a name to the outdated
  // documents.
  GameDataManager::SaveMainConfig(ToJson(_mainConfigLoader->ConfigToStore(_outdatedDocuments)));
}

Task<> DownloadManager::LoadMainConfig() {
  return LoadOrTakeEmpty(_mainConfigLoader.get(), [this] {
    _mainConfigLoader->Load(ServerPathStorage::Instance()->MainConfigURL, CachingStrategy::RemoteFirst);
  });
}

Task<> DownloadManager::LoadDollListNames() { return LoadText(DollListLoaderName, _dollListLoader.get()); }

Task<> DownloadManager::LoadAdditionalItemsConfig() {
  return LoadText(AdditionalItems, _additionalItemsLoader.get());
}

Task<> DownloadManager::LoadNotificationsConfig() {
  return LoadText(NotificationConfigName, _notificationConfigLoader.get());
}

Task<> DownloadManager::LoadContestConfig() { return LoadText(ContestConfig, _contestConfigLoader.get()); }

// The offers are never cached, so start-up waits only for the first attempt, and no longer than a document's
// first attempt may take. A slow analytics server still hands them over later in the run.
Task<> DownloadManager::LoadCrossPromoConfig() {
  _crossPromoLoader->Load("", CachingStrategy::None);
  const double end = Clock::Now() + AbstractTextLoader::kTimeoutSeconds;
  co_await Until([this, end] {
    return _crossPromoLoader->IsSuccessDownload() || _crossPromoLoader->HasFailed() || Clock::Now() >= end;
  });
}

// A listed document that has changed is asked of the server first, an unchanged one of the cache
// first. If a changed one does not refresh the cache, its name goes to the outdated documents. A
// name that is not listed throws inside the callback, so the loader gets an empty document and
// neither list gets the name.
Task<> DownloadManager::LoadText(std::string loaderName, Ref<ITextLoader> textLoader) {
  bool hasChanged = false;
  bool isLoading = false;
  co_await LoadOrTakeEmpty(textLoader, [&] {
    const std::vector<ConfigInfo>& entries = _mainConfigLoader->MainConfig().versionsConfig;
    const auto entry = std::ranges::find(entries, loaderName, &ConfigInfo::configName);
    if (entry == entries.end()) throw ArgumentError("the main configuration does not list " + loaderName);
    hasChanged = entry->isNeedDownload;
    textLoader->Load(
        entry->loadPath.empty() ? MarketSettings::Platform().GetURLFromMainConfig(*entry) : entry->loadPath,
        hasChanged ? CachingStrategy::RemoteFirst : CachingStrategy::LocalFirst);
    // Reached only if Load has not thrown, so a document replaced by an empty one does not count
    // as in hand.
    isLoading = true;
  });
  if (isLoading) _documentsInHand.insert(loaderName);
  if (hasChanged && !textLoader->HasRefreshedCache()) _outdatedDocuments.push_back(loaderName);
}

// A document taken as empty offers nothing, yet says nothing of what the server offers.
void DownloadManager::ForgetRefusalsNoLongerOffered() {
  if (!_documentsInHand.contains(DollListLoaderName) || !_documentsInHand.contains(AdditionalItems)) return;
  _dollLoader->ForgetRefusalsNotOffered(_dollListLoader->dollsResources(),
                                        _additionalItemsLoader->AdditionalItemsConfig());
}

// Goes through the dolls one at a time, so they reach the menu in the order of the document. If no
// menu is there to answer, the shipped list stays empty and each doll is placed. For a shipped
// doll the answer of the check is dropped: it is called for what the loader notes for the later
// download.
Task<> DownloadManager::CheckDollsToDownload() {
  std::vector<std::string> shipped;
  RaiseIfHeard<IMainMenuController>([&](IMainMenuController& menu) { shipped = menu.dollsOnStart(); });
  for (const DollResources& doll : _dollListLoader->dollsResources().dolls) {
    if (std::ranges::count(shipped, doll.dollName) == 0) {
      co_await Logged(PlaceDoll(doll));
    } else {
      // She is in the menu already, but her content may have changed.
      RunLogged(
          [&] { _dollLoader->IsNeedToDownloadDoll(doll, _additionalItemsLoader->AdditionalItemsConfig()); });
    }
  }
}

// There are three ways through. A doll on the device is added as herself, and that ends it. If
// adding her fails and a second check now finds her missing, she gets a placeholder like any doll
// not yet downloaded. If the check still finds her complete, another download would not help, and
// the error goes on to the caller, which logs it.
Task<> DownloadManager::PlaceDoll(DollResources doll) {
  const AdditionalItemsConfig& items = _additionalItemsLoader->AdditionalItemsConfig();
  if (!_dollLoader->IsNeedToDownloadDoll(doll, items)) {
    Task<> adding;
    RaiseIfHeard<IMainMenuController>(
        [&](IMainMenuController& menu) { adding = menu.AddDoll(doll.dollName); });
    try {
      co_return co_await adding;
    } catch (const Error&) {
      // Opening her bundle may have shown it to be damaged.
      if (!_dollLoader->IsNeedToDownloadDoll(doll, items)) throw;
    }
  }
  RaiseIfHeard<IMainMenuController>(
      [&](IMainMenuController& menu) { menu.AddLoadingDoll(doll.dollName).Forget(); });
  // Lets a frame pass between placeholders, so that they are not all started in one.
  co_await NextFrame();
}

Task<> DownloadManager::CheckPetsToDownload() {
  // Taken by reference and not const, because the loop writes the addresses into the loaded
  // document itself.
  AdditionalBundlesDoll& pets = _additionalItemsLoader->AdditionalItemsConfig().petsNames;
  for (BundleInfo& pet : pets.bundlesInfo) {
    // The address must be set before the check, since refusals and kept bundles are looked up by
    // it.
    pet.url = BundleAddress(pets.folderName, pet.name);
    // A missing pet is not announced here; it is left to the download that follows the checks.
    if (_dollLoader->IsNeedToDownloadPet(pet)) continue;
    DollAssetsLoader::AnnouncePet(pet.name);
    co_await NextFrame();
  }
}

}  // namespace ribbon
