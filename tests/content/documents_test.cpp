/*
 * Starts the game against a test server and checks which documents are requested, when the cached
 * copies serve and what start-up waits for. A test shapes the content first, then calls Play, or
 * PublishDocuments, Launch and StartUp where faults must be set in between. The data folder lasts
 * for the whole test, so a later start meets the cache of an earlier one, while the record of
 * requests and the fakes' counts begin anew. Results are read from that record, from the fake
 * menu, windows and contest, and from the logged errors.
 */
#include "content/documents/notification_loader.h"
#include "content/hub_test.h"
#include "core/events/services_events.h"
#include "core/saved/game_data_manager.h"
#include "core/saved/local_path_storage.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/date_time.h"
#include "engine/draw/texture.h"
#include "engine/tasks/clock.h"
#include "support/front_server.h"

namespace ribbon {
namespace {

using Documents = HubTest;

TEST_F(Documents, OnlyAChangedDocumentIsFetchedAgain) {
  Play();
  Play();
  // Two starts but a single request for the main document: the record covers the second start
  // only, and the other documents came from the cache.
  EXPECT_THAT(Sent(), UnorderedElementsAre("GET /main.json", "POST /controller/GetConfigByAppName"));

  ListDoll("anna");
  Play();
  EXPECT_THAT(Sent("/dollsList"), SizeIs(1));
  EXPECT_THAT(Sent("/AdditionalItems"), IsEmpty());
}

TEST_F(Documents, AnEntryWithoutACommonAddressUsesThatOfTheStore) {
  editMain = [&](MainGameConfig& main) {
    ConfigInfo& entry = main.versionsConfig.front();
    // The address moves from the common field to that of one store, and the other stores get a
    // wrong one. A request for the dolls' list therefore proves that the right field was read.
    entry.configLoadPathPlayMarket = std::exchange(entry.loadPath, "");
    entry.configLoadPathIOS = entry.configLoadPathAmazon = server.Url("/other.json");
  };
  Play();
  EXPECT_THAT(Sent("/dollsList"), SizeIs(1));
}

TEST_F(Documents, AFirstStartWithoutAServerShowsTheWindowAndRetriesEveryTwoSeconds) {
  PublishDocuments();
  server.SetFault("/", Fault::Fail);
  Launch();
  // Attempts that fail at once fall at about 0, 2 and 4 s, which gives three log entries. The
  // fourth would come at 6 s.
  StepSeconds(5.5);
  EXPECT_FALSE(DownloadManager::IsInitialDownload());
  EXPECT_TRUE(windows->isOpen);
  EXPECT_EQ(TimesLogged("fail con"), 3);

  server.ClearFaults();
  StartUp();
  EXPECT_FALSE(windows->isOpen);
}

TEST_F(Documents, OnASlowLinkEachAttemptWaitsLongerAndTheLastGetsThrough) {
  PublishDocuments();
  support::FrontServer front(server.BaseUrl());
  // Six seconds lie between the limits of the two attempts, 4 s and 8 s, so the first fails and
  // the second succeeds. With the pause, the earliest end is 4 + 2 + 6 = 12 s.
  front.Hold("/main.json", 6);
  Launch(front.BaseUrl());
  EXPECT_TRUE(StepUntil(
      [&] {
        front.Tick();
        return DownloadManager::IsInitialDownload();
      },
      20));
  EXPECT_THAT(front.Received("/main.json"), ElementsAre("GET /main.json", "GET /main.json"));
  // A first attempt of 4 s, the pause of 2 s, and a second attempt that may take 8 s.
  EXPECT_THAT(Clock::Now(), AllOf(Ge(12), Lt(14)));
  EXPECT_EQ(windows->timesCalled, 1);
  EXPECT_FALSE(windows->isOpen);
}

TEST_F(Documents, ADocumentIsAbandonedAsSoonAsItIsLongerThanOneMayBe) {
  support::FrontServer front(server.BaseUrl());
  front.Flood("/dollsList");
  // Has to be set before PublishDocuments, which uses it. Only the dolls' list goes through the
  // front server.
  editMain = [&](MainGameConfig& main) {
    main.versionsConfig.front().loadPath = front.BaseUrl() + "dollsList.json";
  };
  PublishDocuments();
  Launch();
  // Each attempt ends when the server says how long its answer is, not 50 frames later, when all has come.
  EXPECT_TRUE(StepUntil(
      [&] {
        front.Tick();
        // A second call means a second failed attempt. Both attempts and the pause between them
        // must fit into the pause plus one second.
        return windows->timesCalled == 2;
      },
      AbstractTextLoader::kRetrySeconds + 1));
}

TEST_F(Documents, ALoginPageIsNeitherTakenNorCached) {
  ListDoll("anna");
  PublishDocuments();
  // Only the first answer is garbled, so the window shows once and the retry gets the real list.
  server.SetFault("/dollsList", Fault::Garbage, 1);
  Launch();
  StartUp();
  EXPECT_EQ(windows->timesCalled, 1);
  // A doll that has to be downloaded is swapped in for her placeholder. One whose bundles are
  // cached is added straight away, as in the starts below.
  EXPECT_THAT(menu->events, Contains("swap anna"));

  // The first round garbles every answer and the second has a working server. The second would
  // show a cache that the first had spoilt.
  for (const bool isServerBack : {false, true}) {
    server.ClearFaults();
    if (!isServerBack) server.SetFault("/", Fault::Garbage);
    Launch();
    StartUp();
    EXPECT_EQ(windows->timesCalled, 0);
    EXPECT_THAT(menu->events, ElementsAre("add anna"));
  }
}

TEST_F(Documents, ADamagedCopyIsFetchedAgain) {
  ListDoll("anna");
  Play();
  // The text breaks off in the middle of a name, as after an interrupted write.
  WriteFile(LocalPathStorage::GetCacheLocationFromUrl(server.Url("/dollsList.json")), R"({"dolls": [{"doll)");
  Play();
  EXPECT_THAT(menu->events, ElementsAre("add anna"));
  EXPECT_EQ(windows->timesCalled, 0);
}

TEST_F(Documents, AChangeThatDidNotReachTheCacheIsTriedAgainAtTheNextStart) {
  Play();
  ListDoll("anna");
  server.SetFault("/dollsList", Fault::Fail, 1);
  Play();
  EXPECT_THAT(menu->events, IsEmpty()) << "the old copy serves";

  Launch();
  // The new list is fetched and used in this start, but the file on the disk remains the old one.
  SetWriteFault([](const std::string& path) { return path.ends_with("dollsList.json"); });
  StartUp();
  EXPECT_THAT(menu->events, Contains("swap anna"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dollsList.json")));

  // If the new version had been noted without its file, this start would take the old list for
  // current and show no doll.
  Launch();
  StartUp();
  EXPECT_THAT(menu->events, ElementsAre("add anna"));
}

TEST_F(Documents, BadEntriesAreLoggedAndStartUpGoesOn) {
  editMain = [](MainGameConfig& main) {
    // The four entries have a name in the wrong case, a blank address, an address that is not a
    // web address, and one whose file name is that of the game's own preferences. The errors are
    // expected in the same order.
    main.versionsConfig[0].configName = "dollslist";
    main.versionsConfig[1].loadPath = " ";
    main.versionsConfig[2].loadPath = "file:///etc/passwd";
    main.versionsConfig[3].loadPath = "http://127.0.0.1/preferences.json";
  };
  enableContest = true;
  Play();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dollsList"), HasSubstr("shouldn't be empty"),
                                        HasSubstr("passwd"), HasSubstr("preferences.json")));
  EXPECT_FALSE(windows->isOpen);
}

TEST_F(Documents, DollsAppearOnTheirReleaseDate) {
  const DateTime now = DateTime::LocalNow();
  ListDoll("old").releaseDate = now.AddSeconds(-60).ToString();
  ListDoll("soon").releaseDate = now.AddSeconds(3600).ToString();
  ListDoll("later").releaseDate = "2999-01-01";
  ListDoll("undated").releaseDate = "some day";
  Play();
  // A date that cannot be read counts as released. All placeholders come before the first swap.
  EXPECT_THAT(menu->events,
              ElementsAre("placeholder old", "placeholder undated", "swap old", "swap undated"));
}

TEST_F(Documents, StartUpGoesOnWithoutTheOffersWhichArriveLater) {
  Serve("/promo/a.png", Texture::Blank({2, 2})->EncodePng());
  Serve("/crossPromo.json", R"({"ItemsList": [{"ImagePath": ")" + server.Url("/promo/a.png") + "\"}]}");
  editMain = [](MainGameConfig& main) { main.isCrossPromoEnabled = true; };
  PublishDocuments();
  // Two refusals are followed by one answer that never comes. Start-up must go on between 4 and 5
  // s, and a later attempt brings the offers.
  server.SetFault("/controller/", Fault::Fail, 2);
  server.SetFault("/controller/", Fault::Stall, 1);
  Launch();
  StartUp(0);
  EXPECT_THAT(Clock::Now(), AllOf(Ge(4), Lt(5)));

  // The picture is named only in the offers' document, so its file shows that both have arrived.
  EXPECT_TRUE(StepUntil([&] { return FileExists(dataFolder.PathOf("promo/a.png")); }));
  EXPECT_EQ(windows->timesCalled, 0);
  EXPECT_THAT(ErrorsBesideOffers(), IsEmpty());
}

TEST_F(Documents, TheContestStatusDecidesWhichListIsRequested) {
  enableContest = true;
  PublishDocuments();
  // Each row holds the server's answer, whether the controller needs lists, the request types in
  // the order sent, and the resulting status. Answer "1" with lists needed sends type 0 and then
  // type 9, hence "09". An unknown answer such as "7" becomes -1 and no list is requested.
  const std::tuple<std::string, bool, std::string, int> rows[] = {{"0", true, "01", 0},
                                                                  {"1", true, "09", 1},
                                                                  {"0", false, "0", 0},
                                                                  {"1", false, "0", 1},
                                                                  {"7", true, "0", -1}};
  for (const auto& [answer, needsLists, requestTypes, status] : rows) {
    server.Publish("/contest/", answer);
    Launch();
    // Launch makes the contest anew, so this is set after it, and before StartUp lets the answer
    // arrive.
    contest->needsLists = needsLists;
    StartUp(0);
    std::string sent;
    for (const server::Request& request : server.Requests("/contest/"))
      sent += request.form.at("request_type");
    EXPECT_EQ(sent, requestTypes);
    EXPECT_EQ(contest->ContestStatus(), status);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown contest status 7")));
}

TEST_F(Documents, TheFirstStatusWaitsForAControllerThatComesLate) {
  enableContest = true;
  isContestLate = true;
  PublishDocuments();
  const std::pair<std::string, std::string> rows[] = {{"0", "01"}, {"1", "09"}};
  for (const auto& [answer, requestTypes] : rows) {
    server.Publish("/contest/", answer);
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !server.Requests("/contest/").empty(); }));
    // The answer has had time to arrive, yet start-up is still held back until the controller
    // subscribes.
    StepSeconds(1);
    EXPECT_FALSE(DownloadManager::IsInitialDownload());
    contest->Subscribe();
    StartUp(0);
    std::string sent;
    for (const server::Request& request : server.Requests("/contest/"))
      sent += request.form.at("request_type");
    EXPECT_EQ(sent, requestTypes);
    EXPECT_EQ(contest->ContestStatus(), std::stoi(answer));
  }
}

TEST_F(Documents, StartUpGoesOnWithoutTheContestWhenNoControllerTakesTheStatus) {
  enableContest = true;
  isContestLate = true;
  PublishDocuments();
  server.Publish("/contest/", "1");
  Launch();
  // Nobody subscribes, so the hub has to give up waiting on its own within these 10 s.
  ASSERT_TRUE(StepUntil([] { return DownloadManager::IsInitialDownload(); }, 10));
  EXPECT_EQ(TimesLogged("-1"), 1);
  // No list is requested, as no controller has said that it needs one.
  EXPECT_THAT(server.Requests("/contest/"), SizeIs(1));

  // One that comes later still takes it.
  contest->Subscribe();
  StepSeconds(1);
  EXPECT_EQ(contest->ContestStatus(), 1);
}

TEST_F(Documents, AFailedContestRequestDoesNotLeaveTheWindowOpen) {
  enableContest = true;
  // This fault has no count and so lasts. Start-up must finish without any contest answer.
  server.SetFault("/contest/", Fault::Fail);
  Play();
  EXPECT_EQ(windows->timesCalled, 1);
  EXPECT_FALSE(windows->isOpen);
  EXPECT_EQ(TimesLogged("-1"), 1);
  EXPECT_THAT(GameDataManager::GetMainConfig(), NotNull());
}

TEST_F(Documents, TheHubGetsThroughInASceneWithNothingElse) {
  ListDoll("anna");
  ListPet("pet_1");
  PublishDocuments();
  // The set-up is done by hand instead of by Launch, so the hub has no menu or windows to talk to.
  server.PointGameHere();
  Deployment().MainConfigURL = "main.json";
  Deployment().AssetBundleURL = "bundles/";
  Deployment().enableContest = true;
  device::Configure(deviceOptions);
  RegisterDollComponents();
  // The contest's first answer waits for someone to take it.
  FakeContest contest;
  contest.Subscribe();
  StartUp();
  // A doll comes in three bundles and a pet in one, which makes four.
  EXPECT_THAT(Registered(), SizeIs(4));
}

// Keeps the document it is handed so that the test can look into it, and reports itself ready from
// the start.
struct FakeNotifications : INotificationsManager {
  std::shared_ptr<NotificationsConfig> config;

  void OnDownloadNotificationConfig(std::shared_ptr<NotificationsConfig> document) override {
    config = document;
  }
  void OnChangeLanguage() override {}
  void OnDownloadImages() override {}
  bool isInicialised() const override { return true; }
};

TEST_F(Documents, TheNotificationsReachTheirManagerAndTheirPicturesCanBeCached) {
  Serve("/notes.json", R"({"ScheduledNotification": [{"date": "2030-01-02 10:00", "key": "party"}],
      "configs": [{"language": 22, "configsList": [{"key": "party", "header": "H", "description": "D"}]}]})");
  FakeNotifications manager;
  manager.Subscribe();
  NotificationLoader loader(nullptr, nullptr);
  loader.Load(server.Url("/notes.json"), CachingStrategy::None);
  ASSERT_TRUE(StepUntil([&] { return loader.IsSuccessDownload(); }));
  ASSERT_THAT(manager.config, NotNull());
  EXPECT_EQ(manager.config->configs.at(0).language, SystemLanguage::Japanese);
  EXPECT_EQ(manager.config->configs.at(0).configsList.at(0).description, "D");

  // A copy, so that setting its picture's address leaves the manager's document alone.
  const auto party =
      std::make_shared<SerializableScheduledNotification>(manager.config->ScheduledNotification.at(0));
  EXPECT_EQ(party->DateTime().ToString(), "2030-01-02 10:00:00");
  party->imagePath = server.Url("/party.png");
  // The picture is not served yet. The failure only leaves the flag unset, and the same entry can
  // be tried again once the picture is there.
  Await(loader.LoadNotificationImage(party));
  EXPECT_FALSE(party->IsSuccessLoadImage);
  Serve("/party.png", Texture::Blank({2, 2})->EncodePng());
  Await(loader.LoadNotificationImage(party));
  EXPECT_TRUE(party->IsSuccessLoadImage);
  EXPECT_TRUE(FileExists(dataFolder.PathOf("party.png")));
}

}  // namespace
}  // namespace ribbon
