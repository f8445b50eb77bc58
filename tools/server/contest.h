#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace server {

// The numbers are the protocol's.
enum class Stage { Send = 0, Vote = 1 };

struct ContestOptions {
  std::string salt;
  // Nothing is kept when it is empty.
  std::string stateFolder;
  // With either, that stage begins now; otherwise the kept calendar runs on.
  std::optional<int> week;
  std::optional<Stage> stage;
  int stageSeconds = 7 * 24 * 60 * 60 / 2;
};

// The "contestUploadSalt" of a settings file.
std::string ReadUploadSalt(const std::string& settingsFile);

struct Entry {
  int week = 0;
  int uid = 0;
  std::string hardwareId;
  // Beneath the picture folder.
  std::string picture;
  // The votes that a rival starts with.
  int headStart = 0;
  // By voter: true for a like.
  std::map<std::string, bool> votes;

  int Score() const;
  void DeclareFields(engine::Fields& fields);
};

// The calendar, entries and votes of the weekly contest. Each week has the same dozen rivals.
class Contest {
 public:
  explicit Contest(ContestOptions options);

  void Begin(int week, Stage stage);
  // Moves on to the stage that the clock has reached.
  void CatchUp();

  const ContestOptions& Options() const { return _options; }
  int Week() const { return _state.week; }
  bool IsVoting() const { return _state.isVoting; }
  std::int64_t SecondsLeft() const;

  // Best first.
  std::vector<Entry> Ranking(int week);
  // Replaces the player's earlier entry of this week, and returns the picture's name.
  std::string Enter(const std::string& hardwareId, const std::string& png);
  // No `isLike` takes the vote back. False when this week has no such candidate.
  bool Vote(const std::string& voter, const std::string& candidate, std::optional<bool> isLike);
  std::optional<std::string> UploadedPicture(const std::string& name) const;

 private:
  struct State {
    int week = 1;
    bool isVoting = false;
    // Seconds since 1970.
    std::int64_t stageBegan = 0;
    int lastUid = 0;
    std::vector<Entry> entries;

    void DeclareFields(engine::Fields& fields);
  };

  void AddRivals(int week);
  std::string PathOf(const std::string& name) const;
  void Save() const;

  const ContestOptions _options;
  State _state;
  std::map<std::string, std::string> _pictures;
};

}  // namespace server
