#pragma once

#include <optional>

#include "contest/contest_controller_config.h"
#include "contest/contestant.h"

namespace ribbon {

// The contest server answers in pairs: "key=value|key=value". A list has "^" between its entries and ","
// between an entry's fields.

// Missing values count as 0; one that is not a number throws `FormatError`.
ContestControllerConfig ParseStatusAnswer(std::string_view text);

// What a short or full data answer has said.
struct ContestData {
  enum class Kind { Short, Full };

  std::optional<int> contestStatus;
  std::optional<int> weekNumber;
  std::optional<int> timeUntilNextStatus;
  std::optional<std::string> myPictureUrl;
  std::optional<Contestant> myLastContestant;
  // Last week's winners or, in short data, this week's leaders: whichever came last.
  std::optional<std::vector<Contestant>> winners;
  // Only in full data.
  std::optional<std::vector<Contestant>> voteList;
  std::optional<std::vector<ContestantLike>> likes;

  // Logs and skips a value or an entry that is short or not numeric. Throws `FormatError` when the text is
  // not a contest answer at all.
  static ContestData Parse(std::string_view text, Kind kind);
};

}  // namespace ribbon
