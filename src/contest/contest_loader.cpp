#include "contest/contest_loader.h"

#include "content/web/web_asset_loader.h"
#include "contest/contest_picture_files.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/contest_events.h"
#include "core/platform/server_path_storage.h"
#include "core/saved/local_path_storage.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
#include "device/device.h"
#include "device/preferences.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"

namespace ribbon {
namespace {

// The scene's controller subscribes as the scene is made, long before the first answer can come.
constexpr double kSecondsForAController = 5;

// False when there is no controller to take it.
template <std::invocable<IContestController&> Operation>
bool IsTakenNow(const Operation& operation) {
  bool isTaken = false;
  RaiseIfHeard<IContestController>([&](IContestController& controller) {
    isTaken = true;
    operation(controller);
  });
  return isTaken;
}

}  // namespace

std::string ContestLoader::CreateMD5(std::string_view input) { return EncodingService::GetMD5Hash(input); }

Task<WebResponse> ContestLoader::Post(int requestType, int timeout, std::vector<FormSection> moreFields) {
  std::vector<FormSection> form{{"request_type", std::to_string(requestType)}, {"user_id", GetHardwareId()}};
  form.insert(form.end(), moreFields.begin(), moreFields.end());
  return WebAssetLoader::Post(ServerPathStorage::Instance()->ContestUrl, std::move(form))
      ->Timeout(timeout)
      .Run();
}

Task<WebResponse> ContestLoader::PostForData(int requestType, int timeout) {
  return Post(requestType, timeout,
              {{"package_name", ServerPathStorage::Instance()->packageNameCrossPlatform}});
}

Task<> ContestLoader::RequestServerTime() {
  const WebResponse answer = co_await Post(ServerPathStorage::RequestTypeGetServerTime, /*timeout=*/15);
  if (answer.Failed()) co_return OnRequestServerTimeError(answer);
  OnGoodAnswer();
  const auto handOver = [text = answer.body](IContestController& controller) {
    bool isLoadSuccess = false;
    controller.OnRequestServerTimeAnswer(text, isLoadSuccess);
  };
  // Start-up decides by the status that the controller holds once this ends, so it waits a while for one that
  // subscribes late. Past that, start-up goes on without the contest, and a controller that comes later still
  // takes the answer.
  const double deadline = Clock::Now() + kSecondsForAController;
  while (!IsTakenNow(handOver)) {
    if (Clock::Now() >= deadline) {
      LogWarning("No contest controller took the contest's status: start-up goes on without the contest");
      co_return EventBus::RaiseEventAfterObjectInitialize<IContestController>(handOver);
    }
    co_await NextFrame();
  }
}

Task<> ContestLoader::RequestCurrentStatusForWinners() {
  const WebResponse answer =
      co_await PostForData(ServerPathStorage::RequestTypeGetCurrentStatus, /*timeout=*/10);
  if (answer.Failed()) co_return OnRequestServerTimeError(answer);
  OnGoodAnswer();
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [text = answer.body](IContestController& controller) { controller.OnRequestShortContestData(text); });
}

Task<> ContestLoader::RequestAllContestants() {
  const WebResponse answer =
      co_await PostForData(ServerPathStorage::RequestTypeGetAllContestants, /*timeout=*/0);
  if (answer.Failed()) co_return Log(answer.error);
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [text = answer.body](IContestController& controller) { controller.OnRequestFullContestData(text); });
}

Task<bool> ContestLoader::Vote(std::string candidateID, bool plus, bool cancel) {
  std::vector<FormSection> fields{{"candidate_id", candidateID}};
  if (cancel) fields.push_back({"cancel", "1"});
  const WebResponse answer = co_await Post(plus ? ServerPathStorage::VotePlus : ServerPathStorage::VoteMinus,
                                           /*timeout=*/10, fields);
  Log(answer.Failed() ? "ServerManager OnVoteError: " + answer.error
                      : "ServerManager OnVoteAnswer: " + answer.body);
  co_return !answer.Failed();
}

Task<WebResponse> ContestLoader::Upload(std::string imageInfo) {
  // The server checks the salt against these ten bytes, in decimal.
  std::string text = Deployment().contestUploadSalt;
  for (std::size_t i = 100; i < 110; ++i) text += std::to_string(static_cast<unsigned char>(imageInfo.at(i)));
  return Post(ServerPathStorage::SendContestant, /*timeout=*/5,
              {{"image_data", std::move(imageInfo), "application/octet-stream"}, {"code", CreateMD5(text)}});
}

void ContestLoader::OnRequestServerTimeError(const WebResponse& response) {
  Log("ServerManager OnRequestServerTimeError: " + response.error);
  _hasFailed = true;
  _onError();
}

void ContestLoader::OnGoodAnswer() {
  if (std::exchange(_hasFailed, false)) _onRecovery();
}

// Whatever the server names, and however it fails, the outcome is a picture or none: one line in the log, and
// the next registration asks again.
Task<std::shared_ptr<Texture>> ContestLoader::LoadImage(std::string url) {
  WebResponse picture;
  try {
    ContestPictureFiles::TakeInFormerFile(url);
    picture = co_await WebAssetLoader::Get(url)
                  ->AssetType(WebAssetContentType::Texture)
                  .Caching(CachingStrategy::LocalFirst, LocalPathStorage::GetContestImageCashLocationFromUrl)
                  .Timeout(20)
                  .Run();
  } catch (const std::exception& refusal) {
    picture.error = Describe(refusal);
  }
  if (!picture.texture) Log(url + " load fail" + (picture.error.empty() ? "" : ": " + picture.error));
  if (picture.wasSavedToCache) ContestPictureFiles::Trim(LocalPathStorage::GetContestPicturesFolder());
  co_return picture.texture;
}

// Made once and kept: a later change of the package name must not make her a stranger to the server.
std::string ContestLoader::GetHardwareId() {
  constexpr char kKey[] = "hardwareId";
  if (!_hardwareId.empty()) return _hardwareId;
  device::Preferences& preferences = device::Preferences::Current();
  _hardwareId = preferences.GetString(kKey);
  if (!_hardwareId.empty()) return _hardwareId;
  _hardwareId = ServerPathStorage::Instance()->packageNameCrossPlatform + "_" + CreateMD5(device::DeviceId());
  preferences.SetString(kKey, _hardwareId);
  preferences.Save();
  return _hardwareId;
}

}  // namespace ribbon
