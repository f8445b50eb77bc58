/*
 * Passes the contest operations of the hub on to the contest loader, and makes the first contest
 * requests during start-up. The static operations go through ContestLoader, while
 * MakeFirstContestRequests asks for the server's time, finds the contest controller and lets its
 * status decide which list to load, if any.
 */
#include <fmt/core.h>

#include "content/download_manager.h"
#include "contest/contest_controller_config.h"
#include "contest/contest_loader.h"
#include "core/bus/raise_if_heard.h"
#include "core/events/contest_events.h"
#include "engine/base/log.h"

namespace ribbon {

Ref<ContestLoader> DownloadManager::ContestLoader() { return Instance()->_contestLoader.get(); }

std::string DownloadManager::HardWareID() { return ContestLoader()->GetHardwareId(); }

void DownloadManager::UpdateCurrentStatus() { ContestLoader()->RequestServerTime().Forget(); }

Task<std::shared_ptr<Texture>> DownloadManager::DownloadContestPictures(std::string url) {
  return ContestLoader()->LoadImage(std::move(url));
}

Task<> DownloadManager::RequestContestData() { return ContestLoader()->RequestCurrentStatusForWinners(); }

Task<> DownloadManager::RequestContestFullData() {
  Log("rerererere");
  return ContestLoader()->RequestAllContestants();
}

Task<std::string> DownloadManager::SendDoll(std::string imageInfo) {
  const WebResponse answer = co_await ContestLoader()->Upload(std::move(imageInfo));
  if (answer.Failed()) {
    Log("Error: " + answer.error);
    co_return "";
  }
  Log("SENDED!");
  // Closes the connection window, which an earlier failure may have left open.
  OnSuccessDownload();
  co_return answer.body;
}

Task<> DownloadManager::MakeFirstContestRequests() {
  using Status = ContestControllerConfig;
  co_await _contestLoader->RequestServerTime();
  Ref<IContestController> controller;
  RaiseIfHeard<IContestController>(
      [&](IContestController& found) { controller = found.ContestControllerObj(); });

  // Without a controller the status is kNoStatus, so the other cases can use the controller
  // without testing it.
  switch (const int status = controller ? controller->ContestStatus() : Status::kNoStatus) {
    case Status::kNoStatus: Log("-1"); break;
    case Status::kSendDollStage:
      if (controller->IsNeedToLoadWinners()) co_await _contestLoader->RequestCurrentStatusForWinners();
      break;
    case Status::kVoteStage:
      if (controller->IsNeedToLoadAllContestant()) co_await _contestLoader->RequestAllContestants();
      break;
    default:
      // The status is reset before the throw, so the unknown value does not stay in the
      // configuration once LoadConfigs has logged the error and gone on.
      controller->Config()->contestStatus = Status::kNoStatus;
      throw ArgumentError(fmt::format("unknown contest status {}", status));
  }
}

}  // namespace ribbon
