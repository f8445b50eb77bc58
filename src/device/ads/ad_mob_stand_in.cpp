/*
 * Plays an ad network that gives the game an object for each loaded ad. A load waits in RunLoad
 * and, if filled, answers with a new Ad; showing that Ad starts RunShow, whose events are
 * translated into the calls of the game's ShowListener. Those calls go out through Tell, which
 * skips empty ones and picks the thread.
 */
#include "device/ads/ad_mob_stand_in.h"

#include "engine/base/run_state.h"

namespace device {

class AdMobStandIn::Ad final : public FullScreenAd {
 public:
  explicit Ad(std::string unitId) : _unitId(std::move(unitId)) {}

  bool CanShowAd() const override { return !_isSpent; }
  void Destroy() override { _isSpent = true; }

  void Show(ShowListener listener) override {
    // Spent as soon as it is asked to show, so a show that fails uses up the ad too.
    _isSpent = true;
    AdMobStandIn& network = Current();
    // Copies the listener and leaves out `this`, because the game may let go of the ad before its
    // show ends. Displayed has no counterpart in ShowListener and is dropped.
    const auto onEvent = [&network, listener](ShowEvent event) {
      if (event == ShowEvent::Failed) network.Tell(listener.onFailed, "the test ad could not be shown");
      if (event == ShowEvent::Rewarded) network.Tell(listener.onReward, network.script.rewardAmount);
      if (event == ShowEvent::Closed) network.Tell(listener.onClosed);
    };
    network.RunShow(_unitId, onEvent).Forget();
  }

 private:
  const std::string _unitId;
  bool _isSpent = false;
};

class AdMobStandIn::Banner final : public BannerView {
 public:
  explicit Banner(std::string unitId) : _unitId(std::move(unitId)) {}

  void LoadAd() override {
    // The answer is ignored, as a BannerView has no way to report it.
    Current().RunLoad(_unitId, [](bool) {}).Forget();
  }

 private:
  const std::string _unitId;
};

AdMobSdk& AdMobSdk::Current() { return AdMobStandIn::Current(); }

AdMobStandIn& AdMobStandIn::Current() { return engine::RunState<AdMobStandIn>(); }

void AdMobStandIn::Initialize(std::function<void()> onComplete) {
  // This callback carries no result, so the script's `startSucceeds` plays no part here.
  RunStart([this, onComplete] { Tell(onComplete); }).Forget();
}

void AdMobStandIn::LoadInterstitial(const std::string& unitId, LoadCallback onComplete) {
  RunLoad(unitId, [this, unitId, onComplete](bool isFilled) {
    // Exactly one of the two is set: an ad or an error text. With the script's NoAnswer this never
    // runs.
    Tell(onComplete, isFilled ? std::make_shared<Ad>(unitId) : nullptr, isFilled ? "" : "no fill");
  }).Forget();
}

// The two kinds differ only in whether the game listens for a reward.
void AdMobStandIn::LoadRewarded(const std::string& unitId, LoadCallback onComplete) {
  LoadInterstitial(unitId, std::move(onComplete));
}

std::unique_ptr<AdMobSdk::BannerView> AdMobStandIn::CreateBannerView(const std::string& unitId) {
  return std::make_unique<Banner>(unitId);
}

}  // namespace device
