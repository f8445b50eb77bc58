#include "core/saved/game_data_manager.h"

#include <algorithm>

#include "core/records/unlocked_contest_items.h"
#include "core/saved/local_path_storage.h"
#include "core/saved/schedule_format.h"
#include "core/saved/state_files.h"
#include "core/utility/json_files.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/draw/texture.h"

namespace ribbon {

namespace {

// Players' devices hold these: never change one.
namespace Key {
constexpr char PrivacyPolicy[] = "privacy_policy_accept";
constexpr char AgeConfirmation[] = "age_confirmation";
constexpr char Language[] = "language";
constexpr char Music[] = "music";
constexpr char Sounds[] = "sounds";
constexpr char MainConfig[] = "mainConfig";
constexpr char ScheduledNotification[] = "scheduledNotifications";
constexpr char IsHaveCash[] = "isHaveCahs";
constexpr char ContestVoted[] = "ContestVoted";
constexpr char GetRewardLastWeek[] = "GetRewardByWeek";
constexpr char IsSaveContestantResult[] = "IsSaveContestantResult";
constexpr char VoteStage[] = "VoteStage";
constexpr char SaveWinnersResult[] = "SaveWinnersResult";
constexpr char MyPicturesURL[] = "MyPicturesURL";
}  // namespace Key

constexpr int kAbsent = -1;
constexpr int kFreePet = 1;

struct Cache {
  std::optional<std::vector<int>> unlockedContestsItems;
};

device::Preferences& Store() { return device::Preferences::Current(); }

void SaveNow(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Save();
}

void SaveNow(const char* key, const std::string& value) {
  Store().SetString(key, value);
  Store().Save();
}

std::string PathOf(std::string_view stateFile) { return JoinPath(device::DataFolder(), stateFile); }

// A file that cannot be read now may well be read at the next start, so it is not taken for damaged.
std::optional<std::string> UnlessUnreadable(const std::string& path) {
  try {
    return ReadFile(path);
  } catch (const IoError& error) {
    LogError(Describe(error));
    return std::nullopt;
  }
}

std::string TextOf(std::string_view stateFile) {
  const std::string path = PathOf(stateFile);
  return FileExists(path) ? UnlessUnreadable(path).value_or("") : "";
}

template <class T>
std::optional<T> UnlessDamaged(const std::string& json, std::string_view source) {
  try {
    return FromJson<T>(json, source);
  } catch (const FormatError& error) {
    LogError(Describe(error));
    return std::nullopt;
  }
}

// Throws `IoError` when the file is there but cannot be read.
std::vector<int> ReadUnlockedItems() {
  const std::string path = PathOf(StateFiles::kUnlockedItems);
  if (!FileExists(path)) return {kFreePet};
  if (const auto record = UnlessDamaged<UnlockedContestItems>(ReadFile(path), path))
    return record->unlockedItems;
  // Prizes cannot be downloaded again, so what is left of them is kept.
  RunLogged([&] { MoveFileAside(path); });
  return {kFreePet};
}

// Only a list that was read is kept: an unreadable file is asked again next time, and adding to it fails.
std::vector<int>& UnlockedItems() {
  std::optional<std::vector<int>>& cached = RunState<Cache>().unlockedContestsItems;
  if (!cached) cached = ReadUnlockedItems();
  return *cached;
}

// For the questions of this run, which an unreadable file answers with the free pet alone.
std::vector<int> UnlockedItemsOrFreePet() {
  try {
    return UnlockedItems();
  } catch (const IoError& error) {
    LogError(Describe(error));
    return {kFreePet};
  }
}

}  // namespace

std::optional<int> GameDataManager::CheckLanguages() {
  return Store().HasKey(Key::Language) ? std::optional(Store().GetInt(Key::Language)) : std::nullopt;
}
void GameDataManager::SaveNewLanguageIndex(int index) { SaveNow(Key::Language, index); }

bool GameDataManager::GetMusicState() { return Store().GetInt(Key::Music, 1) != 0; }
void GameDataManager::SaveMusicState(bool isOn) { SaveNow(Key::Music, isOn); }

bool GameDataManager::GetSoundsState() { return Store().GetInt(Key::Sounds, 1) != 0; }
void GameDataManager::SaveSoundsState(bool isOn) { SaveNow(Key::Sounds, isOn); }

bool GameDataManager::CheckPrivacyPolicy() { return Store().GetInt(Key::PrivacyPolicy) != 0; }
void GameDataManager::OnAcceptPrivacyPolicyClick() { SaveNow(Key::PrivacyPolicy, 1); }

AgeStatus GameDataManager::CheckAgeConfirmation() {
  const auto age = static_cast<AgeStatus>(Store().GetInt(Key::AgeConfirmation));
  if (!EnumName(age).empty()) return age;
  LogError("Invalid value for AgeGroup enumeration.");
  return AgeStatus::None;
}
void GameDataManager::OnAgeConfirmation(AgeStatus ageStatus) {
  SaveNow(Key::AgeConfirmation, static_cast<int>(ageStatus));
}

std::shared_ptr<MainGameConfig> GameDataManager::GetMainConfig() {
  const std::string text = Store().GetString(Key::MainConfig);
  if (text.empty()) return nullptr;
  std::optional<MainGameConfig> config = UnlessDamaged<MainGameConfig>(text, Key::MainConfig);
  return config ? std::make_shared<MainGameConfig>(std::move(*config)) : nullptr;
}
void GameDataManager::SaveMainConfig(const std::string& mainConfigText) {
  SaveNow(Key::MainConfig, mainConfigText);
}

std::vector<BundleInfo> GameDataManager::GetCashedItems() {
  const std::string path = PathOf(StateFiles::kDownloadRegistry);
  if (!Store().HasKey(Key::IsHaveCash) || !FileExists(path)) return {};
  // Unread, the registry is empty for this run: what it lists is then downloaded again and listed anew.
  const std::optional<std::string> text = UnlessUnreadable(path);
  if (!text) return {};
  return UnlessDamaged<BundleInfoList>(*text, path).value_or(BundleInfoList()).bundleInfos;
}

// The key at once, since a registry without it is ignored: a kill before the next save would cost every
// download of the run.
void GameDataManager::SaveCashedItems(const std::vector<BundleInfo>& items) {
  JSON::ToFile(PathOf(StateFiles::kDownloadRegistry), BundleInfoList{items});
  SaveNow(Key::IsHaveCash, 1);
}

std::vector<ScheduledNotification> GameDataManager::GetScheduledNotification() {
  return ParseSchedule(Store().GetString(Key::ScheduledNotification));
}
void GameDataManager::SaveScheduledNotification(const std::vector<ScheduledNotification>& notifications) {
  SaveNow(Key::ScheduledNotification, FormatSchedule(notifications));
}

// A file that cannot be read is never written over with a list that lacks what it holds.
void GameDataManager::AddUnlockContestItem(int index) {
  if (std::ranges::count(UnlockedItems(), index) > 0) return;
  UnlockedContestItems record{UnlockedItems()};
  record.unlockedItems.push_back(index);
  JSON::ToFile(PathOf(StateFiles::kUnlockedItems), record);
  UnlockedItems() = std::move(record.unlockedItems);
}

bool GameDataManager::IsUnlockContestItem(int index) {
  return std::ranges::count(UnlockedItemsOrFreePet(), index) > 0;
}

std::vector<int> GameDataManager::GetUnlockContestItems() {
  RunState<Cache>().unlockedContestsItems.reset();
  return UnlockedItemsOrFreePet();
}

int GameDataManager::GetLastWeekWhenSendDoll() { return Store().GetInt(Key::ContestVoted, kAbsent); }
// Saved at once, as is the removal of the picture's address: a kill would lose them otherwise.
void GameDataManager::SaveDollToContestSendWeek(int week) { SaveNow(Key::ContestVoted, week); }

void GameDataManager::SaveContestDollImage(const Texture& picture, const std::string& url, int week) {
  SaveDollToContestSendWeek(week);
  WriteFile(LocalPathStorage::GetContestImageCashLocationFromUrl(url), picture.EncodePng());
}

std::shared_ptr<Texture> GameDataManager::LoadDollContestDollImage() {
  const std::string path = PathOf(StateFiles::kContestDoll);
  std::shared_ptr<Texture> picture;
  if (FileExists(path)) RunLogged([&] { picture = Texture::FromBytes(ReadFile(path), path); });
  return picture;
}

void GameDataManager::SaveLastWeekGetReward(int week) { SaveNow(Key::GetRewardLastWeek, week); }
int GameDataManager::GetLastWeekGetReward() { return Store().GetInt(Key::GetRewardLastWeek, kAbsent); }

// Both lists are written before their week, so that a failed write cannot pass the old list off as current.
void GameDataManager::SaveLastWeekAllContestants(int week, const std::string& json, int stage) {
  WriteFile(PathOf(StateFiles::kContestants), json);
  Store().SetInt(Key::VoteStage, stage);
  SaveNow(Key::IsSaveContestantResult, week);
}
int GameDataManager::GetVoteStage() { return Store().GetInt(Key::VoteStage, kAbsent); }
int GameDataManager::GetLastWeekAllContestants() {
  return Store().GetInt(Key::IsSaveContestantResult, kAbsent);
}
std::string GameDataManager::GetLastAllContestantJSON() { return TextOf(StateFiles::kContestants); }

void GameDataManager::SaveLastWinners(int week, const std::string& json) {
  WriteFile(PathOf(StateFiles::kWinners), json);
  SaveNow(Key::SaveWinnersResult, week);
}
int GameDataManager::GetLastWinners() { return Store().GetInt(Key::SaveWinnersResult, kAbsent); }
std::string GameDataManager::GetLastWinnersJSON() { return TextOf(StateFiles::kWinners); }

void GameDataManager::SavePictureURL(const std::string& url) { SaveNow(Key::MyPicturesURL, url); }
std::string GameDataManager::GetPictureURL() { return Store().GetString(Key::MyPicturesURL); }
void GameDataManager::RemoveKeyPictureURL() {
  Store().DeleteKey(Key::MyPicturesURL);
  Store().Save();
}

}  // namespace ribbon
