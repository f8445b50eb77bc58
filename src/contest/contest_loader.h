#pragma once

#include "content/web/web_types.h"

namespace ribbon {

// The contest server's client. Answers go to the contest controller, as soon as there is one; a request's
// task ends whatever its outcome, the status request's once the controller has taken its answer or a few
// seconds have passed without one.
class ContestLoader : public virtual Object {
 public:
  // The first action is raised when one of the first two requests fails, the second at the next good answer.
  ContestLoader(std::function<void()> onError, std::function<void()> onRecovery)
      : _onError(std::move(onError)), _onRecovery(std::move(onRecovery)) {}

  static std::string CreateMD5(std::string_view input);

  Task<> RequestServerTime();
  Task<> RequestCurrentStatusForWinners();
  Task<> RequestAllContestants();
  // True once the server has taken it.
  Task<bool> Vote(std::string candidateID, bool plus, bool cancel);
  // Posts a PNG file's bytes, signed.
  Task<WebResponse> Upload(std::string imageInfo);
  // Null when it cannot be had.
  Task<std::shared_ptr<Texture>> LoadImage(std::string url);
  // The player's id in the contest.
  std::string GetHardwareId();

 private:
  Task<WebResponse> Post(int requestType, int timeout, std::vector<FormSection> moreFields = {});
  Task<WebResponse> PostForData(int requestType, int timeout);
  void OnRequestServerTimeError(const WebResponse& response);
  void OnGoodAnswer();

  std::string _hardwareId;
  std::function<void()> _onError;
  std::function<void()> _onRecovery;
  bool _hasFailed = false;
};

}  // namespace ribbon
