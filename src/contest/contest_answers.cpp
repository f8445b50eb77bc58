/*
 * Turns the contest server's text answers into typed records. `ParseStatusAnswer` reads the small
 * status message, where one bad number fails the whole answer. `ContestData::Parse` reads the data
 * message pair by pair through `ReadPair`, and a bad value costs only itself. For lists,
 * `ReadList` splits the entries and hands the fields of each to a reader such as `ReadWinner`.
 */
#include "contest/contest_answers.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace ribbon {

namespace {

using Entry = std::vector<std::string>;

int Number(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  // Quotes at most 40 characters, so that a whole web page sent by mistake does not fill the log.
  if (!number) throw FormatError(fmt::format("the contest server sent \"{:.40}\" for a number", text));
  return *number;
}

const Entry& WithFields(const Entry& entry, std::size_t count) {
  if (entry.size() < count) throw FormatError("the contest server sent an entry that is too short");
  return entry;
}

// Empty fields are kept because the readers go by position: "7,,x,3" must still give four fields.
Entry FieldsOf(std::string_view entry) { return Split(entry, ",", EmptyPieces::Keep); }

Contestant ReadWinner(const Entry& entry) {
  const Entry& fields = WithFields(entry, 4);
  return {.HardwareId = fields[0],
          .PictureURL = fields[1],
          .Score = Number(fields[2]),
          .Place = Number(fields[3])};
}

Contestant ReadCandidate(const Entry& entry) {
  const Entry& fields = WithFields(entry, 4);
  return {
      .Uid = Number(fields[0]), .HardwareId = fields[1], .PictureURL = fields[2], .Score = Number(fields[3])};
}

// A candidate with the place added: "7,abc,pic,12,2" gives Uid 7, Score 12 and Place 2.
Contestant ReadLeader(const Entry& entry) {
  Contestant leader = ReadCandidate(WithFields(entry, 5));
  leader.Place = Number(entry[4]);
  return leader;
}

// Needs no length check, because `ReadList` passes on only entries with at least two fields.
// Anything but "0" counts as a like.
ContestantLike ReadLike(const Entry& entry) { return {.Like = entry[1] != "0", .HardwareId = entry[0]}; }

template <class T>
std::vector<T> ReadList(std::string_view value, T (*read)(const Entry&)) {
  std::vector<T> list;
  for (const std::string& text : Split(value, "^")) {
    // An entry of one field is skipped silently; one that its reader rejects is logged, and the
    // rest of the list is still read.
    if (const Entry entry = FieldsOf(text); entry.size() > 1) RunLogged([&] { list.push_back(read(entry)); });
  }
  return list;
}

void ReadPair(std::string_view key, std::string_view value, ContestData::Kind kind, ContestData& data) {
  if (key == "contest-status") {
    data.contestStatus = Number(value);
  } else if (key == "week-number") {
    data.weekNumber = Number(value);
  } else if (key == "time-until-next-status") {
    data.timeUntilNextStatus = Number(value);
  } else if (key == "my-picture-url") {
    data.myPictureUrl = value;
  } else if (key == "my-last-contestant" && !value.empty()) {
    // Must be a copy: `WithFields` returns a reference to the temporary entry, which is gone after
    // this statement.
    const Entry fields = WithFields(FieldsOf(value), 2);
    data.myLastContestant = Contestant{.PictureURL = fields[0], .Score = Number(fields[1])};
  } else if (key == "winners") {
    data.winners = ReadList(value, ReadWinner);
  } else if (key == "contestants" && kind == ContestData::Kind::Short) {
    data.winners = ReadList(value, ReadLeader);
  } else if (key == "contestants") {
    data.voteList = ReadList(value, ReadCandidate);
    // Candidates carry no place of their own, so they are numbered from 1 in the order sent.
    for (int place = 0; Contestant & candidate : *data.voteList) candidate.Place = ++place;
  } else if (key == "likes") {
    data.likes = ReadList(value, ReadLike);
  }
}

}  // namespace

ContestControllerConfig ParseStatusAnswer(std::string_view text) {
  ContestControllerConfig status{.contestStatus = 0};
  for (const std::string& piece : Split(text, "|")) {
    const std::vector<std::string> pair = Split(piece, "=", EmptyPieces::Keep);
    if (pair.size() != 2) continue;
    if (pair[0] == "week-number") status.weekNumber = Number(pair[1]);
    if (pair[0] == "contest-status") status.contestStatus = Number(pair[1]);
    if (pair[0] == "time-next-status") status.timeNextStatus = static_cast<float>(Number(pair[1]));
    if (pair[0] == "time-next-status2") status.timeNextStatus2 = static_cast<float>(Number(pair[1]));
    // The time is not kept; reading it makes an answer with a malformed one fail.
    if (pair[0] == "server-time") Number(pair[1]);
  }
  return status;
}

ContestData ContestData::Parse(std::string_view text, Kind kind) {
  ContestData data;
  for (const std::string& piece : Split(text, "|", EmptyPieces::Keep)) {
    // Cut at the first "=", so that a value such as a picture address may contain more of them.
    const std::size_t equals = piece.find('=');
    if (equals == piece.npos) break;
    RunLogged([&] { ReadPair(piece.substr(0, equals), piece.substr(equals + 1), kind, data); });
  }
  // A hotel's login page must not be cached as a week without winners.
  if (!data.contestStatus && !data.weekNumber && !data.winners && !data.voteList && !data.myPictureUrl) {
    throw FormatError("the contest server's answer holds no contest data");
  }
  return data;
}

}  // namespace ribbon
