#pragma once

#include "content/web/web_types.h"

namespace ribbon {

// The contest server's client. Answers go to the contest controller, as soon as there is one; a request's
// task ends whatever its outcome.
class ContestLoader : public virtual Object {
 public:
  // The action is raised when one of the first two requests fails.
  explicit ContestLoader(std::function<void()> onError) : _onError(std::move(onError)) {}

  Task<> RequestServerTime();
  Task<> RequestCurrentStatusForWinners();
  Task<> RequestAllContestants();
  // Null when it cannot be had.
  Task<std::shared_ptr<Texture>> LoadImage(std::string url);
  // The player's id in the contest.
  std::string GetHardwareId();

 private:
  Task<WebResponse> Post(int requestType, int timeout);
  void OnRequestServerTimeError(const WebResponse& response);

  std::function<void()> _onError;
};

}  // namespace ribbon
