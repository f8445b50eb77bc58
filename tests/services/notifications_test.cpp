#include <cstdlib>
#include <ctime>

#include "core/events/localization_events.h"
#include "core/localization/languages.h"
#include "core/platform/market_settings.h"
#include "core/saved/game_data_manager.h"
#include "device/notifications_stand_in.h"
#include "engine/tasks/clock.h"
#include "services/notifications/platform_notifications.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

namespace ribbon {
namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr double kDay = 86400;

// Changes the time zone of the whole process for as long as the object lives, then puts the
// earlier one back.
class TimeZone {
 public:
  explicit TimeZone(const char* rule) {
    // The value is copied because setenv may invalidate the pointer that getenv gave.
    if (const char* before = std::getenv("TZ")) _before = before;
    setenv("TZ", rule, 1);
    // Makes the C library read the changed variable.
    tzset();
  }
  ~TimeZone() {
    // A variable that was not set before is removed rather than set to something.
    _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _before;
};

class Notifications : public support::Playing {
 protected:
  // Keeps the contest phases out of a plain start, so that tests supply them through
  // OnGetServerTime.
  Notifications() { options.settings = R"({"enableContest": false})"; }

  // Each key has an English title that is the key itself.
  std::shared_ptr<NotificationsConfig> Serve(const std::vector<std::pair<std::string, std::string>>& dated,
                                             const Texts& keys) {
    auto config = std::make_shared<NotificationsConfig>();
    for (const auto& [date, key] : dated) config->ScheduledNotification.push_back({date, key});
    // The document has texts for English alone. As each title equals its key, Titles and SavedKeys
    // can be compared directly.
    config->configs.push_back({SystemLanguage::English});
    for (const std::string& key : keys) config->configs[0].configsList.push_back({key, key, ""});
    Manager().OnDownloadNotificationConfig(config);
    return config;
  }

  void Start() {
    support::QuickStart(*this);
    Step(2);
  }

  static NotificationsManager& Manager() { return MarketSettings::Platform().NotificationsManager(); }
  static const auto& AtTheSystem() { return device::NotificationsStandIn::Current().Scheduled(); }

  static Texts Titles() {
    Texts titles;
    for (const auto& sent : AtTheSystem()) titles.push_back(sent.notification.title);
    return titles;
  }

  static Texts SavedKeys() {
    Texts keys;
    for (const auto& entry : GameDataManager::GetScheduledNotification()) keys.push_back(entry.key);
    return keys;
  }

  // Finds the saved entry by its key and the scheduled one by the saved id, so a stale id counts
  // as missing. Gives -1 when there is no such pair.
  static double SecondsTo(const std::string& key) {
    for (const auto& entry : GameDataManager::GetScheduledNotification()) {
      for (const auto& sent : AtTheSystem()) {
        if (entry.key == key && sent.id == entry.id)
          return static_cast<double>(sent.notification.fireUnixMillis - Clock::UnixMillis()) / 1000;
      }
    }
    return -1;
  }
};

TEST_F(Notifications, RemindersStayAheadOfPlayAndADatedOneIsSentOnlyOnce) {
  Start();
  const int datedId = AtTheSystem().at(0).id;
  for (const bool isRestarted : {false, true}) {
    // The first round plays on for 125 seconds, the second restarts the game. A reminder that was
    // not moved ahead would be 125 seconds early in the first round, beyond the tolerance of 60.
    isRestarted ? Start() : Wait(125);
    EXPECT_THAT(SavedKeys(), ElementsAre("notification.spring", "notification.comeBack1",
                                         "notification.comeBack3", "notification.comeBack5"));
    ASSERT_THAT(AtTheSystem(), SizeIs(4));
    // The same id means that the dated entry was left alone, not cancelled and sent again.
    EXPECT_EQ(AtTheSystem()[0].id, datedId);
    EXPECT_NEAR(SecondsTo("notification.comeBack1"), kDay, 60);
    EXPECT_NEAR(SecondsTo("notification.comeBack3"), 3 * kDay, 60);
    EXPECT_NEAR(SecondsTo("notification.comeBack5"), 5 * kDay, 60);
  }
}

TEST_F(Notifications, ADatedOneKeepsItsLocalHourInSummerAndInWinter) {
  // The rule puts winter one hour ahead of UTC and summer two, with the change in March and
  // October. Noon local time is therefore 11:00 UTC in January and 10:00 UTC in July. It must be
  // set before the dates are converted.
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Start();
  Serve({{"2099-01-15 12:00", "winter"}, {"2099-07-15 12:00", "summer"}}, {"winter", "summer"});
  Texts utcTimes;
  for (const auto& sent : AtTheSystem())
    utcTimes.push_back(
        DateTime::FromMillis(static_cast<double>(sent.notification.fireUnixMillis)).ToString());
  EXPECT_THAT(utcTimes, ElementsAre("2099-01-15 11:00:00", "2099-07-15 10:00:00"));
}

TEST_F(Notifications, EveryLanguageHasItsOwnTexts) {
  Start();
  std::set<std::string> titles;
  const int languages = std::ssize(EventBus::Query(&ILocalizationManager::GetAllLanguages)->languages);
  for (int index = 0; index < languages; ++index) {
    EventBus::Send(&ILocalizationManager::OnSwapLanguage, index);
    Manager().OnGetServerTime(100, 200, 0);
    Step(2);
    // One dated notification, three reminders and the two contest phases.
    EXPECT_THAT(Titles(), SizeIs(6));
    for (const std::string& title : Titles()) titles.insert(title);
  }
  // The set drops duplicates, so the full count is reached only if no title is shared, whether
  // within a language or between two.
  EXPECT_THAT(titles, SizeIs(6 * languages));
}

TEST_F(Notifications, OnlyTheLatestPairOfContestPhasesStands) {
  const std::string send = "notification.contest.status.0", vote = "notification.contest.status.1";
  Launch();
  // Both wait for the document.
  Manager().OnGetServerTime(10, 20, 1);
  // Replaces the pair given just before it. Once the document is there, the times must be 3600
  // seconds and a day, not 10 and 20 seconds.
  Manager().OnGetServerTime(3600, kDay, 0);
  support::FinishStartUp(*this);
  EXPECT_THAT(AtTheSystem(), SizeIs(6));
  EXPECT_NEAR(SecondsTo(vote), 3600, 30);
  EXPECT_NEAR(SecondsTo(send), kDay, 30);

  // With 0 as the last argument the first time was that of the vote; with -1 it is that of
  // sending, and the vote comes second. After 3 seconds the first has fired and 50 - 3 = 47
  // seconds remain for the vote.
  Manager().OnGetServerTime(2, 50, -1);
  Wait(3);
  EXPECT_NEAR(SecondsTo(vote), 47, 1);
  EXPECT_THAT(logLines, Contains(HasSubstr("title:[A new contest has begun]")).Times(1));
  EXPECT_THAT(AtTheSystem(), SizeIs(5));
  // The phase that has fired is gone from the system but still in the saved list, hence 6 here
  // against 5 above.
  EXPECT_THAT(SavedKeys(), SizeIs(6));
}

TEST_F(Notifications, ABadEntryCostsOnlyItself) {
  Start();
  // One entry for each way to fail: an unreadable date, a date in the past, a key with "#" in it
  // and a key without a text. The past one is skipped without an error. The last entry is good and
  // must survive the others.
  Serve({{"soon", "a"},
         {"2020-01-01", "a"},
         {"2031-01-01", "a#b"},
         {"2031-01-01", "mute"},
         {"2031-01-02", "a"}},
        {"a", "a#b", "notification.comeBack1", "notification.comeBack5"});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("soon"), HasSubstr("a#b"), "English", HasSubstr("mute")));
  EXPECT_THAT(SavedKeys(), ElementsAre("a"));
  // The reminders are planned again every minute, so the missing text of comeBack3 is logged anew
  // each time, while the other two are still sent.
  for (int minute = 0; minute < 2; ++minute) {
    Wait(60);
    EXPECT_THAT(TakeErrors(), ElementsAre("English", HasSubstr("comeBack3")));
    EXPECT_THAT(Titles(), ElementsAre("a", "notification.comeBack1", "notification.comeBack5"));
    EXPECT_EQ(SavedKeys(), Titles());
  }
}

TEST_F(Notifications, ADownloadedPictureSendsItsEntryAgain) {
  Start();
  // The reference outlives the pointer that Serve returns. It stays valid because the manager
  // holds the same document, which is also how it sees the changes made below.
  auto& dated = Serve({{"2031-01-01", "a"}, {"2031-01-02", "b"}}, {"a", "b"})->ScheduledNotification[0];
  dated.imagePath = "http://example.org/pictures/a.png";
  dated.IsSuccessLoadImage = true;
  Manager().OnDownloadImages();
  // The entry with the new picture is cancelled and sent again, which puts it behind the untouched
  // one.
  EXPECT_THAT(Titles(), ElementsAre("b", "a"));
  EXPECT_GT(SecondsTo("a"), 0) << "its new id is saved";
  // The address has been replaced by the path of the downloaded file in the data folder.
  EXPECT_EQ(Manager().ScheduledNotificationsList()[0].imagePath, DataFolder() + "/pictures/a.png");
}

TEST_F(Notifications, TheIosVariantKeepsTheBooksAndSchedulesNothing) {
  // Only the scheduler is the iOS one: that store's content is packed differently.
  options.beforeScene = [] {
    // The factory has to be replaced before the scene asks for its manager. It ignores the
    // platform it is given.
    Platform::SetNotificationsFactory(
        [](PlatformEnum) { return CreateNotificationsManager(PlatformEnum::IOS); });
  };
  Start();
  EXPECT_THAT(AtTheSystem(), IsEmpty());
  // The manager's own list still has four entries, as many as a plain start schedules elsewhere.
  EXPECT_THAT(Manager().ScheduledNotificationsList(),
              ElementsAre(FieldsAre(_, _, 2, _), FieldsAre(_, _, 3, _), FieldsAre(_, _, 4, _),
                          FieldsAre(_, _, 5, _)));
}

}  // namespace
}  // namespace ribbon
