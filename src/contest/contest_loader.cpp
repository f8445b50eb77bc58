#include "contest/contest_loader.h"

#include "content/web/web_asset_loader.h"
#include "core/events/contest_events.h"
#include "core/platform/server_path_storage.h"
#include "core/saved/local_path_storage.h"
#include "core/utility/encoding_service.h"
#include "device/device.h"
#include "device/preferences.h"

namespace ribbon {

Task<WebResponse> ContestLoader::Post(int requestType, int timeout) {
  const ServerPathStorage& paths = *ServerPathStorage::Instance();
  std::vector<FormSection> form{{"request_type", std::to_string(requestType)}, {"user_id", GetHardwareId()}};
  if (requestType != ServerPathStorage::RequestTypeGetServerTime) {
    form.push_back({"package_name", paths.packageNameCrossPlatform});
  }
  return WebAssetLoader::Post(paths.ContestUrl, std::move(form))->Timeout(timeout).Run();
}

Task<> ContestLoader::RequestServerTime() {
  const WebResponse answer = co_await Post(ServerPathStorage::RequestTypeGetServerTime, /*timeout=*/15);
  if (answer.Failed()) co_return OnRequestServerTimeError(answer);
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [text = answer.body](IContestController& controller) {
        bool isLoadSuccess = false;
        controller.OnRequestServerTimeAnswer(text, isLoadSuccess);
      });
}

Task<> ContestLoader::RequestCurrentStatusForWinners() {
  const WebResponse answer = co_await Post(ServerPathStorage::RequestTypeGetCurrentStatus, /*timeout=*/10);
  if (answer.Failed()) co_return OnRequestServerTimeError(answer);
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [text = answer.body](IContestController& controller) { controller.OnRequestShortContestData(text); });
}

Task<> ContestLoader::RequestAllContestants() {
  const WebResponse answer = co_await Post(ServerPathStorage::RequestTypeGetAllContestants, /*timeout=*/0);
  if (answer.Failed()) co_return Log(answer.error);
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [text = answer.body](IContestController& controller) { controller.OnRequestFullContestData(text); });
}

void ContestLoader::OnRequestServerTimeError(const WebResponse& response) {
  Log("ServerManager OnRequestServerTimeError: " + response.error);
  _onError();
}

Task<std::shared_ptr<Texture>> ContestLoader::LoadImage(std::string url) {
  const WebResponse picture =
      co_await WebAssetLoader::Get(url)
          ->AssetType(WebAssetContentType::Texture)
          .Caching(CachingStrategy::LocalFirst, LocalPathStorage::GetContestImageCashLocationFromUrl)
          .Timeout(20)
          .Run();
  if (picture.Failed()) Log(url + " load fail");
  co_return picture.texture;
}

std::string ContestLoader::GetHardwareId() {
  constexpr char kKey[] = "hardwareId";
  device::Preferences& preferences = device::Preferences::Current();
  if (preferences.GetString(kKey).empty()) {
    preferences.SetString(kKey, ServerPathStorage::Instance()->packageNameCrossPlatform + "_" +
                                    EncodingService::GetMD5Hash(device::DeviceId()));
    preferences.Save();
  }
  return preferences.GetString(kKey);
}

}  // namespace ribbon
