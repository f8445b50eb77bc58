#pragma once

namespace ribbon {

// Where the contest stands, as the server last told it.
struct ContestControllerConfig {
  static constexpr int kNoStatus = -1;
  static constexpr int kSendDollStage = 0;
  static constexpr int kVoteStage = 1;

  int contestStatus = kNoStatus;
  int weekNumber = 0;
  // Seconds to the next two changes of status.
  float timeNextStatus = 0;
  float timeNextStatus2 = 0;
};

}  // namespace ribbon
