/*
 * Runs Vungle's interstitials and rewarded ads. The SDK reports by placement to every unit, and
 * each unit picks out its own by comparing the placement with `Key`. Availability events set
 * `status` and may complete a load, while the others end a show.
 */
#include "services/ads/networks/vungle.h"

#include <fmt/core.h>

#include "services/ads/coroutine_runner.h"

namespace ribbon {
namespace {

using device::VungleSdk;

constexpr int kLogLevel = 10000;

// Enough of a key to tell it from the others in a log.
std::string Masked(const std::string& key) {
  // Shows at most the last four characters, and never more than half: "abcdefgh" gives "***efgh",
  // "abcdef" gives "***def", and an empty key gives just the stars.
  return "***" + key.substr(key.size() - std::min<std::size_t>(4, key.size() / 2));
}

}  // namespace

VungleProvider::VungleProvider(AdProviderInfo info, int userAge) : Provider(std::move(info), userAge) {
  CheckDefine();
  VungleSdk::Current().SetInitializedListener(
      CoroutineRunner::OnMainThread(this, [this] { OnSdkStarted(); }));
}

void VungleProvider::Initialize() {
  Provider::Initialize();
  VungleSdk& sdk = VungleSdk::Current();
  sdk.SetLogLevel(kLogLevel);
  const auto toLog = CoroutineRunner::OnMainThread(this, [](const std::string& message) { Log(message); });
  // Set before `Init`, so that messages from the start itself are logged too.
  sdk.SetMessageListeners(toLog, toLog);
  sdk.Init(ProviderInfo.ProviderKey);
}

std::unique_ptr<IAdUnit> VungleProvider::CreateAdUnit(const AdUnitInfo& info) {
  switch (info.AdType) {
    case AdType::Interstitial:
      return std::make_unique<VungleSDK::InterstitialUnit>(info.weight, info.UnitKey);
    case AdType::Rewarded: return std::make_unique<VungleSDK::RewardedUnit>(info.weight, info.UnitKey);
    default: throw OutOfRangeError("adType");
  }
}

namespace VungleSDK {

Unit::Unit(float weight, std::string key) : AdUnit(weight, std::move(key)) {
  Sdk::Current().AddListener(CoroutineRunner::OnMainThread(this, std::bind_front(&Unit::OnEvent, this)));
}

void Unit::OnEvent(Sdk::Event event, const std::string& placementId) {
  using enum Sdk::Event;
  if (event == Playable || event == NotPlayable) {
    // Passed on before the key is compared, so an override sees the events of all placements.
    OnAdPlayable(placementId, event == Playable);
  } else if (placementId == Key) {
    // `Ended` is the one event that makes a show succeed; another that gets here for this key
    // reports a failure.
    ReportShow(event == Ended);
  }
}

void Unit::OnAdPlayable(const std::string& placementId, bool isAvailable) {
  if (placementId != Key) return;
  // Showing an ad does not clear this, so `CanShowAd` turns false only with the next `NotPlayable`
  // event.
  status = isAvailable;
  if (isAvailable) ReportLoad(true);
}

void InterstitialUnit::OnAdPlayable(const std::string& placementId, bool isAvailable) {
  // These lines are logged for other units' placements as well, because the key is checked only in
  // `Unit::OnAdPlayable`.
  Log("id = " + Masked(placementId));
  Log(fmt::format("isAvailable = {0}", isAvailable));
  Log(fmt::format("isAdvertAvailable = {0}", Sdk::Current().IsAdvertAvailable(placementId)));
  Unit::OnAdPlayable(placementId, isAvailable);
}

}  // namespace VungleSDK
}  // namespace ribbon
