#pragma once

#include <set>

#include "content/assets/asset_loader.h"
#include "core/entities/singletons.h"
#include "core/events/content_events.h"
#include "core/records/main_game_config.h"

namespace engine {
class Texture;
}

namespace ribbon {

class ContestLoader;
class DollAssetsLoader;
struct IAdditionalItemsLoader;
struct IContestConfigLoader;
struct ICrossPromoLoader;
struct IDollListLoader;
struct IMainConfigLoader;
struct INotificationConfigLoader;
struct ITextLoader;

// The download hub. As soon as it is created it fetches the documents, places the listed dolls in the main
// menu and downloads what is missing; for the rest of the run it is where the loaders are found.
class DownloadManager : public AbstractMonoSingleton<DownloadManager> {
 public:
  static constexpr char DollListLoaderName[] = "dollsList";
  static constexpr char CrossPromoLoaderName[] = "crossPromo";
  static constexpr char NotificationConfigName[] = "notificationConfig";
  static constexpr char AdditionalItems[] = "AdditionalItems";
  static constexpr char ContestConfig[] = "contestConfig";

  DownloadManager();
  ~DownloadManager() override;

  // The documents have arrived, and the first contest requests have ended.
  static bool IsInitialDownload() { return Instance()->_isInitialDownload; }
  // Every listed doll has been handed to the main menu, as herself or as a placeholder.
  static bool AllDollsChecked() { return Instance()->_allDollsChecked; }
  // Empty until it has arrived.
  static const ribbon::MainGameConfig& MainGameConfig();
  static Ref<IDollLoader> DollLdr();
  static Ref<IAssetLoader> AssetLoader() { return Instance()->_assetLoader.get(); }

  // These open and close the connection window.
  static void OnDownloadError();
  static void OnSuccessDownload();

  // Empty unless contests are enabled; the operations below then throw.
  static Ref<ribbon::ContestLoader> ContestLoader();
  static std::string HardWareID();
  static void UpdateCurrentStatus();
  static Task<std::shared_ptr<Texture>> DownloadContestPictures(std::string url);
  static Task<> RequestContestData();
  static Task<> RequestContestFullData();
  // Uploads a PNG file's bytes. Gives the server's answer, which is empty after a failure.
  static Task<std::string> SendDoll(std::string imageInfo);

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void CreateLoaders(bool enableContest);
  Task<> LoadContent(bool enableContest);
  Task<> LoadConfigs(bool enableContest);
  Task<> LoadMainConfig();
  Task<> LoadDollListNames();
  Task<> LoadAdditionalItemsConfig();
  Task<> LoadNotificationsConfig();
  Task<> LoadContestConfig();
  Task<> LoadCrossPromoConfig();
  Task<> LoadText(std::string loaderName, Ref<ITextLoader> textLoader);
  void ForgetRefusalsNoLongerOffered();
  Task<> CheckDollsToDownload();
  Task<> PlaceDoll(DollResources doll);
  Task<> CheckPetsToDownload();
  Task<> MakeFirstContestRequests();

  // Without it nothing is requested, and the loaders find only what ships with the game.
  bool downloadsContent = true;

  bool _isInitialDownload = false;
  bool _allDollsChecked = false;
  std::unique_ptr<IMainConfigLoader> _mainConfigLoader;
  std::unique_ptr<IAssetLoader> _assetLoader;
  std::unique_ptr<INotificationConfigLoader> _notificationConfigLoader;
  std::unique_ptr<ICrossPromoLoader> _crossPromoLoader;
  std::unique_ptr<IDollListLoader> _dollListLoader;
  std::unique_ptr<DollAssetsLoader> _dollLoader;
  std::unique_ptr<IAdditionalItemsLoader> _additionalItemsLoader;
  std::unique_ptr<ribbon::ContestLoader> _contestLoader;
  std::unique_ptr<IContestConfigLoader> _contestConfigLoader;
  // The documents that have changed on the server, but not in the cache.
  std::vector<std::string> _outdatedDocuments;
  // Those that came from the server or the cache, and were not taken as empty.
  std::set<std::string> _documentsInHand;
};

}  // namespace ribbon
