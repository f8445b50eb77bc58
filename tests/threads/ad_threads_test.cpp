/*
 * Checks that ad callbacks raised on other threads reach the game on its main thread, and that
 * threads may go on posting across a shutdown. No engine loop runs here: Step advances a simulated
 * clock and runs the starts, the scheduler and the updates by hand. ShutDown clears the world
 * before it cancels the scheduled work and resets the run's state.
 */
#include <gtest/gtest.h>

#include "device/ads/test_ad_card.h"
#include "device/lifecycle.h"
#include "engine/base/random.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/scheduler.h"
#include "services/ads/coroutine_runner.h"
#include "services/ads/mediation/ad_unit_selector.h"
#include "services/ads/mediation/requests_handler.h"
#include "services/ads/networks/ad_mob.h"
#include "services/ads/networks/app_lovin.h"
#include "services/ads/networks/vungle.h"
#include "services/ads_test.h"
#include "services/analytics/ltv_client.h"

// This program has no drawing, sound or network: these take the place of what would bring them in.
engine::Ref<engine::Node> device::ShowTestAdCard(const std::string&, engine::Ref<engine::Object>,
                                                 std::function<void()>) {
  return nullptr;
}
device::Lifecycle& device::Lifecycle::Current() { return engine::RunState<Lifecycle>(); }
void ribbon::LTVClient::OnShowAds(AdsType, OptionalText, OptionalText) {}
void ribbon::LTVClient::OnUserActions(UserAction&) {}

namespace ribbon {
namespace {

class AdThreads : public testing::Test {
 protected:
  AdThreads() {
    Random::Seed(1);
    // The sink remembers the thread that builds the fixture, so a log line written from another
    // thread fails the test.
    SetLogSink([mainThread = std::this_thread::get_id()](LogLevel, std::string_view) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
  }
  ~AdThreads() override { ShutDown(); }

  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      // A frame is 0.1 simulated seconds, so Step(15) lets 1.5 seconds pass however fast it runs.
      Clock::BeginFrame(0.1f);
      World::Current().RunStarts();
      RunState<detail::Scheduler>().Run(Phase::Update);
      World::Current().RunUpdates();
    }
  }

  static void ShutDown() {
    World::Current().Clear();
    RunState<detail::Scheduler>().CancelAll();
    ResetRunState();
  }
};

TEST_F(AdThreads, NetworksThatCallFromTheirOwnThreadsAnswerEveryShowOnTheMainOne) {
  for (const AdProvider network : kNetworks) StandIn(network).script.callsFromOtherThread = true;
  Providers providers;
  providers.push_back(std::make_unique<AdMobProvider>(InfoOf(AdProvider::GoogleAdMob), 12));
  providers.push_back(std::make_unique<AppLovinProvider>(InfoOf(AdProvider::AppLovin), 12));
  providers.push_back(std::make_unique<VungleProvider>(InfoOf(AdProvider::Vungle), 12));
  // The return type must be spelled out: without it the lambda would return a copy, and the
  // reference promised by the function type would dangle. `providers` is declared before
  // `requests`, so it outlives it.
  const GetCreatedProviders getProviders = [&]() -> const Providers& { return providers; };
  RequestsHandler requests(
      std::make_unique<ProviderInitChecker>(getProviders),
      std::bind_front(&AdUnitSelector::GetAdUnitForLoad, AdUnitSelector(getProviders, 50, 0)),
      AdUnitSelector::GetAdUnitForShow);

  int answers = 0;
  std::map<AdProvider, int> shows;
  for (int round = 1; round <= 150; ++round) {
    for (const AdProvider network : kNetworks) {
      device::AdScript& script = StandIn(network).script;
      // Each round draws anew whether a network fills, fails to show and when it rewards. About
      // one load in five finds no ad, and about one show in five fails.
      script.load = Random::Value() < 0.2 ? device::AdScript::Load::NoFill : device::AdScript::Load::Fill;
      script.failsToShow = Random::Value() < 0.2;
      script.rewardSeconds = 0.4f * static_cast<float>(Random::Range(0, 3));
    }
    const AdType type = Random::Value() < 0.5 ? AdType::Interstitial : AdType::Rewarded;
    requests.RequestAd(type);
    // The random number of frames lets the show come at different stages of the load, even before
    // a single frame has passed.
    Step(Random::Range(0, 60));
    requests.ShowLoadedAd(type, [&, mainThread = std::this_thread::get_id()](bool) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++answers;
    });
    Step(Random::Range(0, 20));
    for (const AdProvider network : kNetworks) {
      // Counted before the closing, which would end the show that is being counted.
      shows[network] += StandIn(network).IsShowing();
      StandIn(network).CloseAd();
    }
    Step(15);
    // Each round must bring exactly one answer, also when nothing was loaded or the show failed. A
    // missing or doubled answer stops the test in the round where it happened.
    ASSERT_EQ(answers, round);
  }
  // Guards against a test that passes because a network hardly ever showed anything.
  for (const auto& [network, count] : shows) EXPECT_GT(count, 5);
}

TEST_F(AdThreads, ThreadsMayPostWhileTheGameRunsAndShutsDown) {
  Object owner;
  int arrived = 0;
  // The counter is a plain int that the main thread reads without a lock, so the test relies on
  // the callback running inside Step and not on the posting threads.
  const auto post = CoroutineRunner::OnMainThread(&owner, [&] { ++arrived; });
  const auto keepPosting = [post](const std::stop_token& stop) {
    for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::microseconds(50))) post();
  };
  // Both threads post through the shutdown and the hundred steps after it. Being declared last,
  // they are stopped and joined before the counter and the owner go away.
  const std::jthread first(keepPosting), second(keepPosting);
  while (arrived < 1000) Step(1);
  ShutDown();
  // Read once the shutdown is over, so posts that ran before it count, and one that arrives later
  // breaks the comparison.
  const int beforeShutdown = arrived;
  CoroutineRunner::Instance();
  Step(100);
  EXPECT_EQ(arrived, beforeShutdown);
}

}  // namespace
}  // namespace ribbon
