#include "ads_test.h"
#include "core/settings/deployment_settings.h"
#include "device/consent_stand_in.h"
#include "engine/base/enum_names.h"
#include "engine/tasks/clock.h"
#include "services/ads/mediation/ad_mediator_controller.h"
#include "services/ads/mediation/providers_handler.h"
#include "services/analytics/ltv_client.h"
#include "support/device_test.h"
#include "support/test_server.h"

namespace ribbon {
namespace {

using namespace testing;
using device::AdScript;
using enum AdProvider;
using enum AdType;

// Counts its openings but never ends one by itself. A test that wants the cross promotion to
// finish calls OnAdShow on it.
struct FakeCreative : ICreativeControllableFromAdMediator {
  void Show() override { ++shows; }
  void SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer>) override {}

  int shows = 0;
};

class AdMediation : public support::DeviceTest {
 protected:
  AdMediation() { NewRun(); }

  // Puts the fixture back to the state of a first launch. The server's requests are dropped too,
  // so a check for exactly one report covers the current run only. No network is enabled here, and
  // a new Init has to follow before ads are used, because the old creative is destroyed at the
  // end.
  void NewRun() {
    RestartDevice();
    server.PointGameHere();
    Deployment().analyticsServerUrl = "controller/";
    server.ClearRequests();
    LTVClient::Init(StoreType::GooglePlay, "game");
    config = {.crossPromoWeight = 1};
    keys = {};
    results.clear();
    creative = std::make_unique<FakeCreative>();
  }

  // Adds the network to both lists, since one that is missing from either is left out of the
  // merge. Both ad types get weight 1. The keys all contain "secret", so a single search of the
  // log finds any of them.
  void Enable(AdProvider network) {
    config.configs.push_back(
        {std::string(EnumName(network)), true, {{{"Interstitial"}, 1}, {{"Rewarded"}, 1}}});
    keys.providerKeys.push_back(
        {network, "secret-app", {{{"Interstitial"}, "secret-1"}, {{"Rewarded"}, "secret-2"}}});
  }

  // The controller gets a bare pointer to the creative, which the fixture goes on owning.
  void Init(int age = 12) { AdMediatorController::Init(config, keys, age, creative.get()); }

  // The last second leaves room for the network's start and its first load. With a script that
  // starts more slowly, this returns before anything is loaded.
  void StartAndLoad(AdProvider network, AdType type) {
    Enable(network);
    Init();
    AdMediatorController::PreloadAd(type);
    StepSeconds(1);
  }

  void Show(AdType type) {
    AdMediatorController::ShowPreLoadedAd(type, [this](bool isSuccess) { results.push_back(isSuccess); });
  }

  // Returns the oldest request to the path, so it fits a run in which one report is expected.
  std::string Report(std::string_view path) {
    EXPECT_TRUE(StepUntil([&] { return !server.Requests(path).empty(); }));
    return server.Requests(path).at(0).body;
  }

  support::TestServer server;
  AdProvidersConfig config;
  AdProvidersSettings keys;
  std::unique_ptr<FakeCreative> creative;
  std::vector<bool> results;
};

TEST_F(AdMediation, EachNetworksShowEndsInOneResultOneReportAndAReload) {
  struct Row {
    AdProvider network;
    AdType type;
    AdScript script;
    bool result;
    // True where the result comes while the ad is still open: AppLovin's interstitials, and shows
    // that fail.
    bool answersBeforeClose = false;
  };
  const AdScript failing{.failsToShow = true}, unrewarded{.rewardSeconds = std::nullopt};
  // The networks treat rewards differently. With GoogleAdMob a reward delayed by 0.2 s still
  // counts, but one delayed by 1.2 s, one with amount 0 or none at all gives false. AppLovin does
  // not count even the 0.2 s one, and Vungle answers true without a reward.
  const Row rows[] = {{GoogleAdMob, Interstitial, {}, true},
                      {GoogleAdMob, Interstitial, failing, false, true},
                      {GoogleAdMob, Rewarded, {}, true},
                      {GoogleAdMob, Rewarded, {.rewardSeconds = 0.2f}, true},
                      {GoogleAdMob, Rewarded, {.rewardSeconds = 1.2f}, false},
                      {GoogleAdMob, Rewarded, {.rewardAmount = 0}, false},
                      {GoogleAdMob, Rewarded, unrewarded, false},
                      {GoogleAdMob, Rewarded, failing, false, true},
                      {AppLovin, Interstitial, {}, true, true},
                      {AppLovin, Interstitial, failing, false, true},
                      {AppLovin, Rewarded, {}, true},
                      {AppLovin, Rewarded, {.rewardSeconds = 0.2f}, false},
                      {AppLovin, Rewarded, failing, false, true},
                      {Vungle, Interstitial, {}, true},
                      {Vungle, Rewarded, unrewarded, true},
                      {Vungle, Interstitial, failing, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(&row - rows);
    NewRun();
    device::StandInNetwork& network = StandIn(row.network);
    network.script = row.script;
    StartAndLoad(row.network, row.type);
    Show(row.type);
    // The load's time-out passes while the ad is on the screen.
    StepSeconds(6);
    EXPECT_EQ(!results.empty(), row.answersBeforeClose);
    network.CloseAd();
    StepSeconds(2);
    EXPECT_THAT(results, ElementsAre(row.result));
    // One load is the preload and the other is the reload after the show. The second happens after
    // a failed show as well.
    EXPECT_EQ(network.Loads(), 2);
    EXPECT_THAT(Report("/controller/AdShow"),
                HasSubstr(row.type == Rewarded ? "\"adsType\":1" : "\"adsType\":0"));
    EXPECT_THAT(server.Requests("/controller/AdShow"), SizeIs(1));

    // The next ad was already loaded during the wait above, so clearing the script here only keeps
    // the second show from repeating the row's behavior.
    network.script = {};
    Show(row.type);
    EXPECT_TRUE(network.IsShowing()) << "the next ad is ready";
  }
  EXPECT_THAT(LogLines(), Each(Not(HasSubstr("secret"))));
}

TEST_F(AdMediation, AShowWithoutAnEndIsOverAfterAMinuteAndTheNextOneIsItsOwn) {
  const AdScript silent{.isSilentOnceShown = true};
  // Left open, the card sends its end when the game has taken it down: too late to count.
  const std::tuple<AdProvider, AdType, AdScript> rows[] = {{GoogleAdMob, Interstitial, silent},
                                                           {AppLovin, Interstitial, silent},
                                                           {Vungle, Rewarded, silent},
                                                           {GoogleAdMob, Rewarded, {}},
                                                           {Vungle, Interstitial, {}}};
  for (const auto& [name, type, script] : rows) {
    SCOPED_TRACE(EnumName(name));
    NewRun();
    device::StandInNetwork& network = StandIn(name);
    network.script = script;
    StartAndLoad(name, type);
    Show(type);
    // Together with the 1.1 s below this brackets the limit of 60 s: nothing has been answered at
    // 59 s, and at 60.1 s the show has ended with false.
    StepSeconds(59);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(network.IsShowing());
    StepSeconds(1.1);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(network.IsShowing()) << "its card is taken down";
    EXPECT_THAT(LogLines(), Contains(HasSubstr("has not ended its show in 60 s")));
    // Gives a late end from the network time to arrive. It must add neither a second result nor a
    // second report.
    StepSeconds(2);
    EXPECT_THAT(results, SizeIs(1));
    EXPECT_THAT(server.Requests("/controller/AdShow"), SizeIs(1));

    network.script = {};
    StepSeconds(1);
    // The count of two below shows that this result belongs to the new show and that the abandoned
    // one adds nothing.
    Show(type);
    EXPECT_TRUE(network.IsShowing()) << "the request is free again";
    network.CloseAd();
    StepSeconds(2);
    EXPECT_THAT(results, SizeIs(2));
  }
}

TEST_F(AdMediation, AFailedLoadIsRetriedAtOnceAndASilentOneAfterFiveSeconds) {
  // The number is the expected wait in seconds before the second load. A refusal from GoogleAdMob
  // or AppLovin leads to a retry after 0.3 s, while Vungle's refusal takes the full 5 s, as long
  // as no answer at all.
  const std::tuple<AdProvider, AdScript::Load, double> rows[] = {{GoogleAdMob, AdScript::Load::NoFill, 0.3},
                                                                 {AppLovin, AdScript::Load::NoFill, 0.3},
                                                                 {Vungle, AdScript::Load::NoFill, 5},
                                                                 {GoogleAdMob, AdScript::Load::NoAnswer, 5}};
  for (const auto& [name, load, seconds] : rows) {
    SCOPED_TRACE(EnumName(name));
    NewRun();
    device::StandInNetwork& network = StandIn(name);
    network.script.load = load;
    Enable(name);
    Init();
    StepSeconds(1);
    const double start = Clock::Now();
    // Repeated calls during a load must not start more of them; the final count of two is the
    // failed load plus its retry.
    for (int i = 0; i < 3; ++i) AdMediatorController::PreloadAd(Interstitial);
    // Cleared only now, so that the first load meets the row's failure and the retry succeeds.
    network.script = {};
    ASSERT_TRUE(StepUntil([&] { return network.Loads() > 1; }));
    EXPECT_NEAR(Clock::Now() - start, seconds, 0.05);
    StepSeconds(10);
    EXPECT_EQ(network.Loads(), 2);
    Show(Interstitial);
    EXPECT_TRUE(network.IsShowing());
    // Each also accepts an empty list, so a row that logs no error passes here.
    EXPECT_THAT(TakeErrors(), Each("no fill"));
  }
}

TEST_F(AdMediation, ASlowNetworkIsRestartedAndUntilThenOnlyTheCrossPromotionShows) {
  for (const AdProvider name : kNetworks) {
    SCOPED_TRACE(EnumName(name));
    NewRun();
    device::StandInNetwork& network = StandIn(name);
    // The start takes 40 s, and the checks below happen after 1 + 38 = 39 s, just before it is
    // done. By then two shows were asked for, but the cross promotion has opened only once.
    network.script.startSeconds = 40;
    StartAndLoad(name, Interstitial);
    Show(Interstitial);
    Show(Rewarded);
    StepSeconds(38);
    EXPECT_EQ(creative->shows, 1);
    EXPECT_EQ(network.Loads(), 0);
    EXPECT_THAT(results, IsEmpty());
    // Only this one call ends the cross promotion, yet both waiting shows answer true.
    creative->OnAdShow();
    StepSeconds(40);
    EXPECT_THAT(results, ElementsAre(true, true));
    // GoogleAdMob is left to finish its slow start, while the others are started again. However
    // many starts there were, one load follows, and a cross promotion shown as a substitute sends
    // no AdShow report.
    EXPECT_EQ(network.Starts(), name == GoogleAdMob ? 1 : 4);
    EXPECT_EQ(network.Loads(), 1);
    EXPECT_THAT(server.Requests("/controller/AdShow"), IsEmpty());
  }
}

TEST_F(AdMediation, RepeatedStartEventsBuildTheUnitsOnce) {
  for (const AdProvider name : {AppLovin, Vungle}) {
    // A start of 20 s within a wait of 40 s leaves time for repeated start events. AppLovin's
    // start fails and Vungle's succeeds, and both must end with two units and not a multiple of
    // that.
    StandIn(name).script = {.startSeconds = 20, .startSucceeds = name == Vungle};
    const auto provider = ProvidersFactory().CreateProvider(InfoOf(name), 12);
    provider->Initialize();
    StepSeconds(40);
    EXPECT_THAT(provider->Units(), SizeIs(2));
  }
  EXPECT_THAT(LogLines(), Contains("AppLovin not init").Times(1));
  EXPECT_EQ(device::VungleStandIn::Current().ApplicationId(), "secret-app");
}

TEST_F(AdMediation, ALoadedAdIsReportedAtOnceAndOnlyOneNetworkHasBanners) {
  for (const AdProvider name : {GoogleAdMob, AppLovin}) {
    const auto provider = ProvidersFactory().CreateProvider(InfoOf(name), 12);
    provider->Initialize();
    StepSeconds(1);
    IAdUnit& unit = *provider->Units().at(0);
    unit.LoadAd();
    StepSeconds(1);
    results.clear();
    // Connected after the first load, so the results hold only the answer to the second one. That
    // answer has to come inside LoadAd, as no step follows before the check.
    unit.OnAdLoad.Connect(&unit, [this](IAdUnit*, bool isCorrect) { results.push_back(isCorrect); });
    unit.LoadAd();
    EXPECT_THAT(results, ElementsAre(true));
    // GoogleAdMob answers from the ad it holds. AppLovin does so too, but passes the load on to
    // its network again and logs the error expected below.
    EXPECT_EQ(StandIn(name).Loads(), name == AppLovin ? 2 : 1);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("Уже загружен AppLovin interstitial"));

  NewRun();
  for (const AdProvider name : kNetworks) {
    const auto provider = ProvidersFactory().CreateProvider({name, "", {{Banner, 1, "secret"}}}, 12);
    provider->Initialize();
    StepSeconds(1);
    // A banner unit is accepted by GoogleAdMob alone. Each of the other two logs an out-of-range
    // error and stays uninitialized, so its LoadAd loop finds nothing to load.
    EXPECT_EQ(provider->IsInit(), name == GoogleAdMob);
    for (const auto& unit : provider->Units()) unit->LoadAd();
    EXPECT_EQ(StandIn(name).Loads(), name == GoogleAdMob ? 1 : 0);
  }
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(HasSubstr("OutOfRange"))));
}

TEST_F(AdMediation, TheRatingFollowsTheAge) {
  using enum device::AdMobSdk::ContentRating;
  // The ages stand on both sides of each boundary: 12 and 13, 16 and 17, 25 and 26. The flag
  // beside the rating changes only between 16 and 17.
  const std::pair<int, device::AdMobSdk::RequestConfiguration> rows[] = {{12, {G, true}},  {13, {PG, true}},
                                                                         {16, {PG, true}}, {17, {T, false}},
                                                                         {25, {T, false}}, {26, {MA, false}}};
  for (const auto& [age, expected] : rows) {
    ProvidersFactory().CreateProvider(InfoOf(GoogleAdMob), age)->Initialize();
    EXPECT_EQ(device::AdMobStandIn::Current().Configuration(), expected) << age;
  }
}

TEST_F(AdMediation, WhereConsentIsAskedForOneNetworkIsLeftOut) {
  device::ConsentStandIn::Current().settings.status = device::ConsentStatus::Required;
  // The required status has to be known before Init, because it decides there which networks are
  // started.
  device::ConsentService::Current().Update({}, [](auto) {});
  Step(2);
  for (const AdProvider name : kNetworks) Enable(name);
  Init();
  for (const AdProvider name : kNetworks) EXPECT_EQ(StandIn(name).Starts(), name == AppLovin ? 0 : 1);
}

TEST_F(AdMediation, AStartThatFailsLeavesNothingToShowWhichAnswersTrue) {
  Enable(CrossPromo);
  // CrossPromo cannot be created as a provider, so Init throws. The calls after it must still
  // work, or a player waiting for an ad would never get an answer.
  EXPECT_THROW(Init(), OutOfRangeError);
  AdMediatorController::PreloadAd(Interstitial);
  Show(Interstitial);
  // The answer arrives on the second step, not inside the show call or on the first. Callers must
  // therefore not count on it being immediate.
  Step();
  EXPECT_THAT(results, IsEmpty());
  Step();
  EXPECT_THAT(results, ElementsAre(true));
  // The misspelling "exeption" is part of the text the game sends, so it has to stay as it is
  // here.
  EXPECT_THAT(Report("/controller/UserAction"), AllOf(HasSubstr("exeption"), HasSubstr("when try show ad")));
}

TEST_F(AdMediation, WithoutOffersTheFallBackEndsWithoutItsWindow) {
  // The last argument is an empty list of offers. With no network enabled either, both shows
  // answer true, and the creative is never opened.
  AdMediatorController::Init(config, keys, 12, creative.get(), {});
  for (int i = 0; i < 2; ++i) Show(Interstitial);
  Step(2);
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(creative->shows, 0);
}

}  // namespace
}  // namespace ribbon
