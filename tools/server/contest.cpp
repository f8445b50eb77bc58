/*
 * Runs the calendar, entries and votes of a weekly contest, and keeps them in a state folder if
 * there is one. A week goes from sending to voting, and CatchUp moves it on when it is called, as
 * no timer runs here. Rivals join a week when it is first ranked, entered or voted in. Changes to
 * the calendar, entries and votes end in Save, which writes the whole state anew.
 */
#include "server/contest.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "engine/base/files.h"
#include "engine/data/records.h"

namespace server {
namespace {

constexpr int kRivals = 12;
// Rivals start with 1 to 40 votes, a player with three quarters of the most, 30.
constexpr int kLargestHeadStart = 40;
constexpr char kStateFile[] = "contest.json";

struct Settings {
  std::string contestUploadSalt;
  void DeclareFields(engine::Fields& fields) { fields("contestUploadSalt", contestUploadSalt); }
};

std::int64_t Now() { return std::time(nullptr); }

}  // namespace

std::string ReadUploadSalt(const std::string& settingsFile) {
  return engine::FromJson<Settings>(engine::ReadFile(settingsFile), settingsFile).contestUploadSalt;
}

// 30 votes to start with, 3 likes and 1 dislike make 32. It may fall below 0.
int Entry::Score() const {
  int score = headStart;
  for (const auto& [voter, isLike] : votes) score += isLike ? 1 : -1;
  return score;
}

// The names are the keys in the state file, for reading as well as writing, so a renamed one no
// longer matches files already kept.
void Entry::DeclareFields(engine::Fields& fields) {
  fields("week", week);
  fields("uid", uid);
  fields("hardwareId", hardwareId);
  fields("picture", picture);
  fields("headStart", headStart);
  fields("votes", votes);
}

void Contest::State::DeclareFields(engine::Fields& fields) {
  fields("week", week);
  fields("isVoting", isVoting);
  fields("stageBegan", stageBegan);
  fields("lastUid", lastUid);
  fields("entries", entries);
}

Contest::Contest(ContestOptions options) : _options(std::move(options)) {
  const std::string file = PathOf(kStateFile);
  const bool isKept = !_options.stateFolder.empty() && engine::FileExists(file);
  if (isKept) engine::ReadJsonInto(_state, engine::ReadFile(file), file);
  for (const Entry& entry : _state.entries) {
    const std::string picture = PathOf(entry.picture);
    // An entry whose picture is not in the state folder is still kept; its picture is just not
    // held here.
    if (engine::FileExists(picture)) _pictures[entry.picture] = engine::ReadFile(picture);
  }
  // A given week without a stage begins with sending; a given stage without a week stays in the
  // kept week.
  if (!isKept || _options.week || _options.stage) {
    Begin(_options.week.value_or(Week()), _options.stage.value_or(Stage::Send));
  }
}

void Contest::Begin(int week, Stage stage) {
  _state.week = week;
  _state.isVoting = stage == Stage::Vote;
  // The stage gets its full length from now on, however late it begins.
  _state.stageBegan = Now();
  Save();
}

// One stage at most: a player who comes back late misses neither her vote nor her prize.
void Contest::CatchUp() {
  if (Now() < _state.stageBegan + _options.stageSeconds) return;
  IsVoting() ? Begin(Week() + 1, Stage::Send) : Begin(Week(), Stage::Vote);
}

std::int64_t Contest::SecondsLeft() const {
  // At least 1, even if the stage has run out and CatchUp has not been called yet.
  return std::max<std::int64_t>(1, _state.stageBegan + _options.stageSeconds - Now());
}

std::vector<Entry> Contest::Ranking(int week) {
  AddRivals(week);
  std::vector<Entry> ranking;
  std::ranges::copy_if(_state.entries, std::back_inserter(ranking),
                       [&](const Entry& entry) { return entry.week == week; });
  // Equal scores go to the lower uid, which is the earlier entry.
  std::ranges::sort(ranking, {}, [](const Entry& entry) { return std::pair(-entry.Score(), entry.uid); });
  return ranking;
}

std::string Contest::Enter(const std::string& hardwareId, const std::string& png) {
  // Must come before the player's entry: AddRivals does nothing for a week that has any entry, so
  // she would be left without rivals.
  AddRivals(Week());
  const int uid = ++_state.lastUid;
  // The game caches pictures by address, so a new one gets a new name.
  const std::string name = fmt::format("week{}/{}_{}.png", Week(), uid, Now());
  // Written before Save, so the state file does not name a picture that is yet to be stored.
  if (!_options.stateFolder.empty()) engine::WriteFile(PathOf(name), png);
  _pictures[name] = png;
  // The votes for the earlier entry go with it, but its picture can still be fetched by its old
  // name.
  std::erase_if(_state.entries,
                [&](const Entry& entry) { return entry.week == Week() && entry.hardwareId == hardwareId; });
  // The rivals' fans like her too.
  _state.entries.push_back({Week(), uid, hardwareId, name, kLargestHeadStart * 3 / 4});
  Save();
  return name;
}

bool Contest::Vote(const std::string& voter, const std::string& candidate, std::optional<bool> isLike) {
  AddRivals(Week());
  const auto entry = std::ranges::find_if(
      _state.entries, [&](const Entry& one) { return one.week == Week() && one.hardwareId == candidate; });
  if (entry == _state.entries.end()) return false;
  // Each voter has one vote per candidate, so a new one replaces the old, and without `isLike` it
  // is just removed.
  entry->votes.erase(voter);
  if (isLike) entry->votes[voter] = *isLike;
  Save();
  return true;
}

std::optional<std::string> Contest::UploadedPicture(const std::string& name) const {
  const auto picture = _pictures.find(name);
  return picture == _pictures.end() ? std::nullopt : std::optional(picture->second);
}

void Contest::AddRivals(int week) {
  if (std::ranges::count(_state.entries, week, &Entry::week) > 0) return;
  // Seeded by the week, so a week's rivals draw the same head starts whenever they are added.
  std::mt19937 random(week);
  for (int n = 1; n <= kRivals; ++n) {
    _state.entries.push_back({week, ++_state.lastUid, fmt::format("rival_{}", n),
                              fmt::format("rivals/{}.png", n),
                              static_cast<int>(1 + random() % kLargestHeadStart)});
  }
}

std::string Contest::PathOf(const std::string& name) const {
  return engine::JoinPath(_options.stateFolder, name);
}

void Contest::Save() const {
  if (!_options.stateFolder.empty()) engine::WriteFile(PathOf(kStateFile), engine::ToJson(_state, true));
}

}  // namespace server
