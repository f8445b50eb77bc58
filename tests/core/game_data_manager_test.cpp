/*
 * Checks that the player's saved state survives a restart, has defaults when absent, and is not
 * lost when files are damaged, unreadable or unwritable. Small values live in preferences.json and
 * larger ones in files of their own; the tests look at both, through the manager's getters and as
 * raw text. RestartDevice stands for closing and reopening the game, so what is read after it
 * comes from the disk. The fault hooks make file access fail for chosen paths, and TakeErrors
 * hands over what was logged meanwhile.
 */
#include <nlohmann/json.hpp>

#include <map>

#include "core/saved/game_data_manager.h"
#include "core/settings/deployment_settings.h"
#include "device/preferences.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "support/device_test.h"

namespace ribbon {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Saved = GameDataManager;

class GameDataManagerTest : public support::DeviceTest {
 protected:
  std::string Stored(const std::string& file) { return ReadFile(dataFolder.PathOf(file)); }

  // The next run finds this file.
  void RestartWith(const std::string& file, const std::string& text) {
    // The first restart closes the run under way before the file is put in place; the second makes
    // the game read it.
    RestartDevice();
    WriteFile(dataFolder.PathOf(file), text);
    RestartDevice();
  }

  // Goes through the getters and so loads each stored thing once. The damage test uses it too: a
  // broken file must look the same as a missing one.
  static void ExpectAFreshInstall() {
    EXPECT_FALSE(Saved::CheckLanguages());
    EXPECT_TRUE(Saved::GetMusicState());
    EXPECT_TRUE(Saved::GetSoundsState());
    EXPECT_FALSE(Saved::CheckPrivacyPolicy());
    EXPECT_EQ(Saved::CheckAgeConfirmation(), AgeStatus::None);
    EXPECT_EQ(Saved::GetMainConfig(), nullptr);
    EXPECT_THAT(Saved::GetCashedItems(), IsEmpty());
    EXPECT_THAT(Saved::GetScheduledNotification(), IsEmpty());
    // Pet 1 is unlocked from the start, without a file.
    EXPECT_THAT(Saved::GetUnlockContestItems(), ElementsAre(1));
    EXPECT_THAT(Weeks(), ElementsAre(-1, -1, -1, -1, -1));
    EXPECT_EQ(Saved::GetLastAllContestantJSON() + Saved::GetLastWinnersJSON() + Saved::GetPictureURL(), "");
    EXPECT_EQ(Saved::LoadDollContestDollImage(), nullptr);
  }

  // Gathers the stored numbers in a fixed order: doll sent, reward, contestants, vote stage,
  // winners. The fourth is a stage and not a week. A number not yet saved reads as -1.
  static std::vector<int> Weeks() {
    return {Saved::GetLastWeekWhenSendDoll(), Saved::GetLastWeekGetReward(),
            Saved::GetLastWeekAllContestants(), Saved::GetVoteStage(), Saved::GetLastWinners()};
  }
};

TEST_F(GameDataManagerTest, AFreshInstallHasTheDefaultsAndReadingCreatesNothing) {
  ExpectAFreshInstall();
  // The getter has just answered with the default list, which must not be written out merely
  // because it was read.
  EXPECT_FALSE(FileExists(dataFolder.PathOf("UnlockedItems.json")));
}

TEST_F(GameDataManagerTest, EverythingSurvivesARestartInItsFormat) {
  const std::vector<BundleInfo> registry{{"b", "2", "http://x/b"}, {"a", "1.0", "http://x/a"}};
  // The later date stands first to show that the order is kept, and the second has no time of day,
  // which is stored as 00:00:00.
  const std::vector<ScheduledNotification> schedule{{*DateTime::Parse("2031-03-09 14:05:30"), "late", 7},
                                                    {*DateTime::Parse("2030-12-31"), "early", -2}};
  Saved::SaveCashedItems(registry);
  Saved::SaveDollToContestSendWeek(11);
  Saved::SaveNewLanguageIndex(4);
  Saved::SaveMusicState(false);
  Saved::SaveSoundsState(true);
  Saved::OnAcceptPrivacyPolicyClick();
  Saved::OnAgeConfirmation(AgeStatus::More16);
  Saved::SaveMainConfig(R"({"itemListFrequency":6})");
  Saved::SaveScheduledNotification(schedule);
  Saved::SaveLastWeekGetReward(12);
  Saved::SaveLastWeekAllContestants(13, "[all]", 2);
  Saved::SaveLastWinners(14, "[best]");
  Saved::SavePictureURL("http://x/me.png");
  // The repeated 5 adds nothing, and newcomers go behind the default 1 in order of arrival, which
  // gives 1, 5, 3.
  for (int pet : {5, 3, 5}) Saved::AddUnlockContestItem(pet);

  // Pins the stored keys and forms: switches as 0 or 1, and notifications as date#key#number
  // joined by |. Both sides are parsed, so the order of the keys does not matter here, whereas the
  // files below are compared as plain text, field order included.
  EXPECT_EQ(nlohmann::json::parse(Stored("preferences.json")), nlohmann::json::parse(R"({
    "language": 4, "music": 0, "sounds": 1, "privacy_policy_accept": 1, "age_confirmation": 2,
    "mainConfig": "{\"itemListFrequency\":6}", "isHaveCahs": 1, "ContestVoted": 11, "GetRewardByWeek": 12,
    "scheduledNotifications": "2031-03-09 14:05:30#late#7|2030-12-31 00:00:00#early#-2",
    "IsSaveContestantResult": 13, "VoteStage": 2, "SaveWinnersResult": 14, "MyPicturesURL": "http://x/me.png"})"));
  EXPECT_EQ(Stored("cashedItems.json"), R"({"bundleInfos":[{"url":"http://x/b","name":"b","version":"2"},)"
                                        R"({"url":"http://x/a","name":"a","version":"1.0"}]})");
  EXPECT_EQ(Stored("UnlockedItems.json"), R"({"unlockedItems":[1,5,3]})");
  EXPECT_EQ(Stored("IsSaveContestantResult.json") + Stored("SaveWinnersResult.json"), "[all][best]");

  RestartDevice();
  EXPECT_EQ(Saved::CheckLanguages(), 4);
  EXPECT_FALSE(Saved::GetMusicState());
  EXPECT_TRUE(Saved::CheckPrivacyPolicy());
  EXPECT_EQ(Saved::CheckAgeConfirmation(), AgeStatus::More16);
  EXPECT_EQ(Saved::GetMainConfig()->itemListFrequency, 6);
  EXPECT_EQ(Saved::GetCashedItems(), registry);
  EXPECT_EQ(Saved::GetScheduledNotification(), schedule);
  EXPECT_THAT(Weeks(), ElementsAre(11, 12, 13, 2, 14));
  EXPECT_EQ(Saved::GetLastAllContestantJSON() + Saved::GetLastWinnersJSON(), "[all][best]");
  EXPECT_TRUE(Saved::IsUnlockContestItem(3));
  EXPECT_FALSE(Saved::IsUnlockContestItem(4));
  EXPECT_EQ(Saved::GetPictureURL(), "http://x/me.png");

  // A removal has to survive a restart just as a saved value does.
  Saved::RemoveKeyPictureURL();
  RestartDevice();
  EXPECT_EQ(Saved::GetPictureURL(), "");
}

TEST_F(GameDataManagerTest, ARegistryWithoutItsKeyIsIgnored) {
  // The file is there, but isHaveCahs is not set in the preferences, and without that key the
  // registry does not count.
  RestartWith("cashedItems.json", R"({"bundleInfos": [{"name": "a"}]})");
  EXPECT_THAT(Saved::GetCashedItems(), IsEmpty());
}

TEST_F(GameDataManagerTest, TheSentPictureIsCachedUnderItsAddress) {
  // With this server address the picture's address belongs to the game's own server, so its copy
  // lands in contest-pictures/server under its own name.
  Deployment().contentServerUrl = "http://host/";
  Saved::SaveContestDollImage(*Texture::Blank({3, 2}), "http://host/contest/pictures/me.png", 9);
  EXPECT_EQ(Saved::GetLastWeekWhenSendDoll(), 9);
  // The stored copy is set down as contestdoll.png, from which the loader must get a picture of
  // the same 3 by 2 size.
  RestartWith("contestdoll.png", Stored("contest-pictures/server/me.png"));
  EXPECT_EQ(Saved::LoadDollContestDollImage()->Size(), Vec2i(3, 2));
}

TEST_F(GameDataManagerTest, WhatIsDamagedIsLoggedAndCountsAsAbsent) {
  // The field logged is a part of the one expected error. The field isKeptAside says that the
  // damaged text must be found again beside the file, under the added ending .damaged.
  struct Case {
    std::string file, text, logged;
    bool isKeptAside = false;
  };
  // Covers text that breaks off, values of the wrong type, an empty file and numbers outside the
  // enumeration. The unlocked items, and preferences that do not parse at all, are expected to be
  // kept aside.
  const Case cases[] = {
      {"cashedItems.json", R"({"bundleInfos": [{"na)", "cashedItems.json"},
      {"cashedItems.json", R"({"bundleInfos": 3})", "cashedItems.json"},
      {"cashedItems.json", "", "cashedItems.json"},
      {"UnlockedItems.json", R"({"unlockedItems": [1, 5)", "UnlockedItems.json", true},
      {"UnlockedItems.json", R"({"unlockedItems": ["five"]})", "UnlockedItems.json", true},
      {"contestdoll.png", "no picture", "contestdoll.png"},
      {"preferences.json", R"({"music": 0, )", "preferences.json", true},
      {"preferences.json", R"({"mainConfig": "{oops"})", "mainConfig"},
      {"preferences.json", R"({"age_confirmation": 3})", "Invalid value for AgeGroup enumeration."},
      {"preferences.json", R"({"age_confirmation": -1})", "Invalid value for AgeGroup enumeration."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file + " " + each.text);
    const std::string path = dataFolder.PathOf(each.file);
    // Without this key a damaged registry would be ignored before it is read, and nothing would be
    // logged. A case about the preferences then replaces this file with its own text.
    RestartWith("preferences.json", R"({"isHaveCahs": 1})");
    RestartWith(each.file, each.text);
    ExpectAFreshInstall();
    // ElementsAre with one matcher demands exactly one error, so the damage may not be reported
    // twice.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(each.logged)));
    if (each.isKeptAside) EXPECT_EQ(ReadFile(path + ".damaged"), each.text);
    // A damaged file left behind would log its error again in the next case.
    RemoveFile(path);
    RemoveFile(path + ".damaged");
  }
}

// A phone ends a swiped-away game with a kill, which saves nothing on its way out.
TEST_F(GameDataManagerTest, WhatAKillWouldLoseIsOnTheDiskAtOnce) {
  Saved::SavePictureURL("http://x/me.png");
  // A new Preferences object reads the file itself, so it shows what is on the disk and not what
  // the running game holds in memory.
  const auto onDisk = [&] { return device::Preferences(dataFolder.PathOf("preferences.json")); };
  Saved::SaveCashedItems({{"b", "2", "http://x/b"}});
  EXPECT_EQ(onDisk().GetInt("isHaveCahs"), 1);
  Saved::SaveDollToContestSendWeek(11);
  EXPECT_EQ(onDisk().GetInt("ContestVoted"), 11);
  Saved::RemoveKeyPictureURL();
  EXPECT_FALSE(onDisk().HasKey("MyPicturesURL"));
}

TEST_F(GameDataManagerTest, AFileThatCannotBeReadCountsAsAbsentAndIsLeftAsItIs) {
  const std::map<std::string, std::string> files = {
      {"cashedItems.json", R"({"bundleInfos":[{"url":"http://x/b","name":"b","version":"2"}]})"},
      {"UnlockedItems.json", R"({"unlockedItems":[1,5]})"},
      {"IsSaveContestantResult.json", "[all]"},
      {"SaveWinnersResult.json", "[best]"}};
  // Saving an empty registry sets the key that makes the registry count; the loop then puts the
  // real text in its place.
  Saved::SaveCashedItems({});
  for (const auto& [file, text] : files) WriteFile(dataFolder.PathOf(file), text);
  RestartDevice();
  // The hook returns true for a path that must fail. The preferences stay readable, so the
  // registry is known to exist and its file is really tried.
  SetReadFault([](const std::string& path) { return !path.ends_with("preferences.json"); });

  EXPECT_THAT(Saved::GetCashedItems(), IsEmpty());
  EXPECT_THAT(Saved::GetUnlockContestItems(), ElementsAre(1));
  EXPECT_FALSE(Saved::IsUnlockContestItem(5));
  EXPECT_EQ(Saved::GetLastAllContestantJSON() + Saved::GetLastWinnersJSON(), "");
  // Written over, the file would lose the prizes that it holds.
  EXPECT_THROW(Saved::AddUnlockContestItem(7), IoError);
  // The unlocked items are read twice, for the list and for pet 5, and the other three files once,
  // which makes five errors. The failed addition throws and logs nothing.
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(5), Each(HasSubstr("IoError: cannot read"))));

  // Once the device reads again, so does the game.
  SetReadFault({});
  for (const auto& [file, text] : files) EXPECT_EQ(Stored(file), text) << file;
  // The addition builds on the list from the disk, 1 and 5, and not on the default that was handed
  // out during the fault.
  Saved::AddUnlockContestItem(7);
  EXPECT_THAT(Saved::GetUnlockContestItems(), ElementsAre(1, 5, 7));
  EXPECT_THAT(Saved::GetCashedItems(), SizeIs(1));
}

TEST_F(GameDataManagerTest, ABadScheduleEntryCostsOnlyItself) {
  // Empty entries are passed over in silence. Three entries are logged and dropped: one with two
  // fields, one whose date cannot be read and one whose number is x. The surplus field behind d
  // does no harm, so a and d remain.
  device::Preferences::Current().SetString(
      "scheduledNotifications", "|2030-01-01#a#1||two#fields|never#b#2|2030-01-01#c#x|2030-01-02#d#4#more|");
  std::vector<ScheduledNotification> schedule = Saved::GetScheduledNotification();
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  ASSERT_THAT(schedule, SizeIs(2));
  EXPECT_EQ(schedule[0].key + schedule[1].key, "ad");

  // A | inside a key would split the entry on the next read, so this entry is logged and left out
  // while the other is saved.
  schedule[0].key = "a|b";
  Saved::SaveScheduledNotification(schedule);
  EXPECT_THAT(Saved::GetScheduledNotification(), ElementsAre(schedule[1]));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a|b")));
}

TEST_F(GameDataManagerTest, AFailedWriteIsNotTakenForDone) {
  Saved::SaveLastWinners(1, "old winners");
  Saved::SaveLastWeekAllContestants(1, "old list", 0);
  // The preferences can still be written, so a week number stored before its text would get
  // through and later vouch for text that was not saved.
  SetWriteFault([](const std::string& path) { return !path.ends_with("preferences.json"); });
  EXPECT_THROW(Saved::SaveLastWinners(2, "new"), IoError);
  EXPECT_THROW(Saved::SaveLastWeekAllContestants(2, "new", 1), IoError);
  EXPECT_THROW(Saved::AddUnlockContestItem(5), IoError);

  SetWriteFault({});
  // Had the failed call left 5 in memory, this one could take it for a repeat and write nothing;
  // the check after the restart would show that.
  Saved::AddUnlockContestItem(5);
  RestartDevice();
  // The weeks of contestants and winners are still 1 and the vote stage is still 0, so they match
  // the old texts.
  EXPECT_THAT(Weeks(), ElementsAre(-1, -1, 1, 0, 1));
  EXPECT_EQ(Saved::GetLastWinnersJSON(), "old winners");
  EXPECT_TRUE(Saved::IsUnlockContestItem(5));
}

}  // namespace
}  // namespace ribbon
