#include "ads_test.h"
#include "core/events/navigation_events.h"
#include "device/attribution_stand_in.h"
#include "engine/base/enum_names.h"
#include "engine/draw/image.h"
#include "navigation/screens/shown_screen.h"
#include "services/ads/ads_controller.h"
#include "services/crosspromo/cross_promo_downloader.h"
#include "services/crosspromo/full_screen_ad.h"
#include "support/contest_moves.h"
#include "support/front_server.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/services_moves.h"

namespace ribbon {
namespace {

using namespace support;
using namespace testing;

// The vote panel's, which counts its openings.
struct Gate : IAdGate {
  void CloseAdMobPanel() override { ++openings; }
  int openings = 0;
};

class Ads : public Playing {
 protected:
  // Leaves the game in a doll's room with one second given for the first ad to load. The requests
  // are cleared last, so Report sees only what the test itself causes.
  void OpenDollWithAdsFrom(AdProvider provider, AgeStatus age = AgeStatus::More16) {
    ServeAdsOnlyFrom(*this, provider);
    QuickStart(*this, age);
    OpenDoll(*this);
    Wait(1);
    Server().ClearRequests();
  }

  // Waits for the report and returns the newest one, as a test may have caused several.
  std::string Report(const std::string& name) {
    WaitUntil(name, [&] { return !Server().Requests("/controller/" + name).empty(); });
    return Server().Requests("/controller/" + name).back().body;
  }

  Image& Picture() { return *Find("FullScreenAd/Picture").GetComponent<Image>(); }
};

TEST_F(Ads, EachNetworksAdStandsOnTheWayHome) {
  for (const AdProvider network : kNetworks) {
    SCOPED_TRACE(EnumName(network));
    OpenDollWithAdsFrom(network, AgeStatus::Under16);
    Tap("HomeButton");
    Wait(1);
    EXPECT_TRUE(StandIn(network).IsShowing());
    // One of them answers as soon as its ad is up, and the game goes home behind it.
    EXPECT_EQ(ShownScreen() == SceneNames::MainMenu, network == AdProvider::AppLovin);
    CloseAd(*this);
    EXPECT_EQ(ShownScreen(), SceneNames::MainMenu);
    EXPECT_FALSE(IsAdShown(*this));
    EXPECT_THAT(Report("AdShow"), HasSubstr("\"adsType\":0"));
    // G is the rating for the youngest players, so this shows that the age group chosen at launch
    // reaches the network.
    if (network == AdProvider::GoogleAdMob) {
      EXPECT_EQ(device::AdMobStandIn::Current().Configuration()->maxAdContentRating,
                device::AdMobSdk::ContentRating::G);
    }
  }
  const auto& attribution = device::AttributionStandIn::Current();
  EXPECT_EQ(attribution.starts, 1);
  EXPECT_EQ(attribution.customerUserId, attribution.DeviceId());
  EXPECT_THAT(attribution.developerKey, SizeIs(22));
  // Neither the attribution key nor a Vungle key may turn up in the log.
  EXPECT_THAT(logLines, Each(Not(AnyOf(HasSubstr(attribution.developerKey), HasSubstr("test-vungle")))));
}

TEST_F(Ads, ADollSentAsTheAdStandsOnTheWayHomeHasHerContestWindowAtHome) {
  ServeAdsOnlyFrom(*this, AdProvider::GoogleAdMob);
  QuickStart(*this);
  PoseForPhoto(*this);
  Tap("SendDollButton");
  WaitFor("choose_doll/Send");
  // Her upload is answered while the ad that the way home began with is up.
  TapAt(PlaceOf(Find("choose_doll/Send")), 0);
  Step();
  // Asks for the way home directly, one step after the tap, without waiting for the task to
  // finish. Using the usual moves would let the upload be answered before the ad is up.
  EventBus::Query(&ISceneController::EnableStartScreen).Forget();
  WaitUntil("the ad", [&] { return IsAdShown(*this); });
  Wait(1);
  CloseAd(*this);
  WaitForHome(*this);
  // The window has to survive the ad: the answer came behind it, and the player sees the panel
  // only once home.
  WaitFor("contest/SentPanel");
}

TEST_F(Ads, AGateOpensWhateverTheResult) {
  Gate gate;
  ServeAdsOnlyFrom(*this, AdProvider::GoogleAdMob);
  Launch();
  const auto ads = AdsController::Instance();
  ads->votePanel = &gate;
  // Before start-up is finished there is no ad to show, so the gate opens inside this very call
  // and the player is not held up.
  ads->TryShowRewardedAdd();
  EXPECT_EQ(gate.openings, 1) << "the mediation has not started";

  FinishStartUp(*this);
  ads->OnOpenContest();
  // The ad will give no reward. The gate must still open once it is closed, which the count of two
  // below shows, but not while it is on the screen.
  StandIn(AdProvider::GoogleAdMob).script.rewardSeconds = std::nullopt;
  Wait(1);
  ads->TryShowRewardedAdd();
  Wait(2);
  EXPECT_EQ(gate.openings, 1);
  CloseAd(*this);
  Wait(0.5);
  EXPECT_EQ(gate.openings, 2);
  EXPECT_THAT(Report("AdShow"), HasSubstr("\"adsType\":1"));
}

TEST_F(Ads, AnAdThatNeverTellsOfItsCloseKeepsThePlayerAMinuteAtMost) {
  OpenDollWithAdsFrom(AdProvider::GoogleAdMob);
  StandIn(AdProvider::GoogleAdMob).script.isSilentOnceShown = true;
  Tap("HomeButton");
  // The ad closes but its end is never reported, so the game goes on waiting for it.
  CloseAd(*this);
  // 50 s is still within the limit of 60 s, so the game must not have gone home yet.
  Wait(50);
  EXPECT_NE(ShownScreen(), SceneNames::MainMenu);
  WaitForHome(*this);
  EXPECT_THAT(logLines, Contains(HasSubstr("has not ended its show in 60 s")));

  // Only the script is reset and the game keeps running, so a leftover from the timed-out show
  // would disturb the next one.
  StandIn(AdProvider::GoogleAdMob).script = {};
  OpenDoll(*this);
  Wait(1);
  Tap("HomeButton");
  CloseAd(*this);
  Wait(1);
  EXPECT_EQ(ShownScreen(), SceneNames::MainMenu) << "the next show has an end of its own";
}

TEST_F(Ads, AGateOpensAMinuteAfterAnAdThatNeverEnds) {
  Gate gate;
  ServeAdsOnlyFrom(*this, AdProvider::Vungle);
  QuickStart(*this);
  const auto ads = AdsController::Instance();
  ads->votePanel = &gate;
  ads->OnOpenContest();
  StandIn(AdProvider::Vungle).script.isSilentOnceShown = true;
  Wait(1);
  ads->TryShowRewardedAdd();
  // 59 s and then 2 s more stand on both sides of the limit of 60 s. At the first check the ad is
  // still up and the gate closed, at the second it is the other way round.
  Wait(59);
  EXPECT_EQ(gate.openings, 0);
  EXPECT_TRUE(IsAdShown(*this));
  Wait(2);
  EXPECT_EQ(gate.openings, 1);
  EXPECT_FALSE(IsAdShown(*this)) << "the stand-in's card is taken down";
}

TEST_F(Ads, ATapOnTheFullScreenOfferLeadsToItsAppAndThenHome) {
  options.settings = R"({"currentBuildPlatform": "Amazon"})";
  OpenDollWithAdsFrom(AdProvider::CrossPromo);
  Tap("HomeButton");
  EXPECT_THAT(Report("AdShow"), AllOf(HasSubstr("\"adsType\":3"), HasSubstr("_full.png+org.example.")));
  EXPECT_TRUE(Picture().GetSprite());
  // A point in the corner lies outside the picture, and a tap there must not open the store page.
  TapAt({2, 2});
  EXPECT_THAT(openedUrls, IsEmpty()) << "the margin is not the advertisement";
  Tap("FullScreenAd/Picture");
  EXPECT_THAT(openedUrls, ElementsAre(StartsWith("https://example.org/apps/")));
  // A click sends the same body as the show, so the two can be matched on the server.
  EXPECT_EQ(Report("AdClick"), Report("AdShow"));
  EXPECT_EQ(ShownScreen(), SceneNames::MainMenu);

  Server().ClearRequests();
  QuickStart(*this);
  // The full-size pictures were fetched in the first run, and the second must not ask for them
  // again.
  EXPECT_THAT(Server().Requests("/promo/"), Each(Field(&server::Request::path, Not(HasSubstr("_full")))));
}

TEST_F(Ads, OffersThatTakeSixSecondsAreShownInTheSameRun) {
  FrontServer analytics(Server().BaseUrl());
  // Holds back the answer with the offers for 6 s. The hold runs on Tick, which is called after
  // each frame below, so without that hook the request would never get through.
  analytics.Hold("/controller/GetConfigByAppName", 6);
  options.settings = R"({"analyticsServerUrl": ")" + analytics.BaseUrl() + R"(controller/"})";
  aroundFrame = [&](const std::function<void()>& step) {
    step();
    analytics.Tick();
  };
  ServeAdsOnlyFrom(*this, AdProvider::CrossPromo);
  QuickStart(*this);
  // The server behind the front sees the request only when the hold is over, so the doll is opened
  // after the offers were released.
  WaitUntil("the offers", [&] { return !Server().Requests("/controller/GetConfigByAppName").empty(); });
  OpenDoll(*this);
  Tap("HomeButton");
  EXPECT_THAT(Report("AdShow"), HasSubstr("\"adsType\":3"));
  // The slow answer must be waited for and not asked for a second time.
  EXPECT_THAT(analytics.Received("/controller/GetConfigByAppName"), SizeIs(1));
}

TEST_F(Ads, ASlowPictureNeverCoversALaterOfferAndARefusedAddressIsAFailedPicture) {
  QuickStart(*this);
  const auto offers = CrossPromoOffersConfig::Parse(R"({"FullScreenItemsList": [
    {"Name": "Slow", "ImagePath": ")" + Server().Url("/promo/bubble_reef_icon.png") +
                                                    R"("},
    {"Name": "Hostile", "ImagePath": "http://example.org/preferences.json"}]})")
                          .FullScreenItemsList;
  // Both offers are used by index below, so the test stops here if parsing dropped one.
  ASSERT_THAT(offers, SizeIs(2));
  FullScreenAd& window = *World::Current().Root().GetComponentInChildren<FullScreenAd>();
  window.Show();
  window.SetCrossPromoOffer(offers[0]);
  Step(2);
  // The window moves on to the second offer before any picture is there. When the first offer's
  // picture arrives, it no longer belongs to the offer on show and must not appear.
  window.SetCrossPromoOffer(offers[1]);
  CrossPromoDownloader::LoadCrossPromoImages(offers);
  // isDownloadImage means that the attempt is over, not that it succeeded: it also becomes true
  // for the offer whose picture failed.
  WaitUntil("both downloads", [&] { return offers[0]->isDownloadImage && offers[1]->isDownloadImage; });
  Step(3);
  EXPECT_THAT(logLines, Contains("Hostile Crosspromo load fail"));
  EXPECT_FALSE(Picture().GetSprite());
  // With no picture for the current offer, the spinner stays.
  EXPECT_TRUE(Find("FullScreenAd/Spinner").GetComponent<Image>()->IsEnabled());

  // The first offer's picture was downloaded in the meantime, so going back to it shows it within
  // a few steps and hides the spinner.
  window.SetCrossPromoOffer(offers[0]);
  Step(3);
  EXPECT_TRUE(Picture().GetSprite());
  EXPECT_EQ(Picture().GetColor().a, 1);
  EXPECT_FALSE(Find("FullScreenAd/Spinner").GetComponent<Image>()->IsEnabled());
}

}  // namespace
}  // namespace ribbon
