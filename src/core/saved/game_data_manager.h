#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/bundle_info.h"
#include "core/records/main_game_config.h"
#include "core/records/scheduled_notification.h"
#include "core/types/age_status.h"

namespace engine {
class Texture;
}

namespace ribbon {

// The one reader and writer of the player's saved state, which it writes through at once. A value that is
// damaged, or a file that cannot be read, is logged and counts as absent; a file that cannot be written
// throws `IoError`, and so does adding a prize to a file that cannot be read.
class GameDataManager {
 public:
  // The saved index into the list of languages.
  static std::optional<int> CheckLanguages();
  static void SaveNewLanguageIndex(int index);
  static bool GetMusicState();
  static void SaveMusicState(bool isOn);
  static bool GetSoundsState();
  static void SaveSoundsState(bool isOn);
  static bool CheckPrivacyPolicy();
  static void OnAcceptPrivacyPolicyClick();
  static AgeStatus CheckAgeConfirmation();
  static void OnAgeConfirmation(AgeStatus ageStatus);

  // Null when none is saved.
  static std::shared_ptr<MainGameConfig> GetMainConfig();
  static void SaveMainConfig(const std::string& mainConfigText);
  // The download registry.
  static std::vector<BundleInfo> GetCashedItems();
  static void SaveCashedItems(const std::vector<BundleInfo>& items);

  static std::vector<ScheduledNotification> GetScheduledNotification();
  // Logs and leaves out an entry whose key holds "#" or "|".
  static void SaveScheduledNotification(const std::vector<ScheduledNotification>& notifications);

  // The numbers of the pets won in contests. Pet 1 is open from the start.
  static void AddUnlockContestItem(int index);
  static bool IsUnlockContestItem(int index);
  static std::vector<int> GetUnlockContestItems();

  // The contest. An absent week or stage reads -1, and an absent text is empty.
  static int GetLastWeekWhenSendDoll();
  static void SaveDollToContestSendWeek(int week);
  static void SaveContestDollImage(const Texture& picture, const std::string& url, int week);
  static std::shared_ptr<Texture> LoadDollContestDollImage();
  static void SaveLastWeekGetReward(int week);
  static int GetLastWeekGetReward();
  static void SaveLastWeekAllContestants(int week, const std::string& json, int stage);
  static int GetVoteStage();
  static int GetLastWeekAllContestants();
  static std::string GetLastAllContestantJSON();
  static void SaveLastWinners(int week, const std::string& json);
  static int GetLastWinners();
  static std::string GetLastWinnersJSON();
  static void SavePictureURL(const std::string& url);
  static std::string GetPictureURL();
  static void RemoveKeyPictureURL();
};

}  // namespace ribbon
