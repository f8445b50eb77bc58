/*
 * Runs AdMob's interstitials, rewarded ads and banners as units of the mediation. A full-screen ad
 * moves from `_loadedAd` to `_shownAd` and is destroyed when its show ends, so the next one can
 * load while it is on the screen. The subclasses supply the load call, the log texts and the
 * events that end a show. Those endings meet in `EndShow`, which lets one result through for each
 * show.
 */
#include "services/ads/networks/ad_mob.h"

#include <fmt/core.h>

#include "services/ads/coroutine_runner.h"

namespace ribbon {
namespace {

using device::AdMobSdk;

// The limits are inclusive: 12 gives G and 13 gives PG, both with the flag set, while 17 gives T
// and 26 gives MA without it. An age left at 0 gets the strictest rating.
AdMobSdk::RequestConfiguration ConfigurationFor(int age) {
  using enum AdMobSdk::ContentRating;
  if (age <= 12) return {G, true};
  if (age <= 16) return {PG, true};
  return {age <= 25 ? T : MA, false};
}

}  // namespace

AdMobProvider::AdMobProvider(AdProviderInfo info, int userAge) : Provider(std::move(info), userAge) {
  CheckDefine();
}

void AdMobProvider::Initialize() {
  // Set before the start, so that the network begins with the rating in place.
  AdMobSdk::Current().SetRequestConfiguration(ConfigurationFor(UserAge));
  AdMobSdk::Current().Initialize(CoroutineRunner::OnMainThread(this, [this] { OnSdkStarted(); }));
}

std::unique_ptr<IAdUnit> AdMobProvider::CreateAdUnit(const AdUnitInfo& info) {
  switch (info.AdType) {
    case AdType::Interstitial: return std::make_unique<AdMob::InterstitialUnit>(info.weight, info.UnitKey);
    case AdType::Rewarded: return std::make_unique<AdMob::RewardedUnit>(info.weight, info.UnitKey);
    case AdType::Banner: return std::make_unique<AdMob::BannerUnit>(info.weight, info.UnitKey);
    default: throw OutOfRangeError("adType");
  }
}

namespace AdMob {

void FullScreenUnit::LoadAd() {
  if (CanShowAd()) {
    Log(Texts().alreadyLoaded);
    return ReportLoad(true);
  }
  if (_loadedAd) {
    Log(Texts().stale);
    // The member is emptied first, so the unit holds no ad until the new load succeeds.
    std::exchange(_loadedAd, nullptr)->Destroy();
  }
  Load(CoroutineRunner::OnMainThread(this, std::bind_front(&FullScreenUnit::OnLoadComplete, this)));
}

void FullScreenUnit::OnLoadComplete(std::shared_ptr<Sdk::FullScreenAd> ad, const std::string& error) {
  const bool isCorrectLoad = ad && error.empty();
  if (isCorrectLoad) {
    // After the swap `ad` holds what the member had before, normally null. If loads A and B
    // overlap and both succeed, B is kept and A is destroyed below.
    _loadedAd.swap(ad);
  } else {
    LogError(Texts().loadFailed + error);
  }
  // The one that failed, or the one that an overlapping load had brought.
  if (ad) ad->Destroy();
  ReportLoad(isCorrectLoad);
}

void FullScreenUnit::ShowAd() {
  if (!_loadedAd) throw InvalidOperationError("there is no ad to show");
  _shownAd = std::move(_loadedAd);
  // The listeners capture this number. If the close of show 1 arrives during show 2,
  // `IsRunning(1)` is false and the event is ignored.
  const int show = ++_showsCount;
  Sdk::ShowListener listener = ListenTo(show);
  listener.onFailed = CoroutineRunner::OnMainThread(this, [this, show](const std::string& error) {
    Log(error);
    EndShow(show, false);
  });
  _shownAd->Show(std::move(listener));
}

void FullScreenUnit::EndShow(int show, bool isSuccess) {
  if (!IsRunning(show)) return;
  // Emptying `_shownAd` before reporting makes `IsRunning` false, so a second event of the same
  // show stops at the check above.
  std::exchange(_shownAd, nullptr)->Destroy();
  ReportShow(isSuccess);
}

FullScreenUnit::LogTexts InterstitialUnit::Texts() const {
  return {"AdMob _interstitialAd уже загружена", "А не должно тут ее быть _interstitialAd", ""};
}

void InterstitialUnit::Load(Sdk::LoadCallback onComplete) {
  Sdk::Current().LoadInterstitial(Key, std::move(onComplete));
}

AdMobSdk::ShowListener InterstitialUnit::ListenTo(int show) {
  // For an interstitial the close itself is the success; no reward is awaited.
  return {.onClosed = CoroutineRunner::OnMainThread(this, [this, show] { EndShow(show, true); })};
}

FullScreenUnit::LogTexts RewardedUnit::Texts() const {
  return {"AdMob Rewarded Ad уже загружена", "А не должно тут ее быть RewardedAd",
          "RewardedAd ad failed to load an ad with error : "};
}

void RewardedUnit::Load(Sdk::LoadCallback onComplete) {
  Sdk::Current().LoadRewarded(Key, std::move(onComplete));
}

AdMobSdk::ShowListener RewardedUnit::ListenTo(int show) {
  // A reward ends the show at once, without waiting for the close. An amount of 0 counts as a
  // failure.
  const auto onReward = [this, show](double amount) {
    if (IsRunning(show)) Log(fmt::format("Reward: {}", amount));
    EndShow(show, amount > 0);
  };
  return {
      .onClosed = CoroutineRunner::OnMainThread(this, [this, show] { OnAdFullScreenContentClosed(show); }),
      .onReward = CoroutineRunner::OnMainThread(this, onReward)};
}

void RewardedUnit::OnAdFullScreenContentClosed(int show) {
  // The close may come before the reward, so the failure is held back for the grace time. A reward
  // within it wins, and the timer then finds the show ended and does nothing.
  CoroutineRunner::PostTimer(this, kRewardGraceSeconds, [this, show] {
    if (IsRunning(show)) Log("OnAdFullScreenContentClosed");
    EndShow(show, false);
  });
}

void BannerUnit::LoadAd() {
  // The view is made on the first load and used again for later ones.
  if (!_bannerView) _bannerView = AdMobSdk::Current().CreateBannerView(Key);
  _bannerView->LoadAd();
}

bool BannerUnit::CanShowAd() const { throw NotImplementedError(); }

void BannerUnit::ShowAd() { throw NotImplementedError(); }

}  // namespace AdMob
}  // namespace ribbon
