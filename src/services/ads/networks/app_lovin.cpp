/*
 * Runs AppLovin's interstitials and rewarded ads on top of the SDK's shared events. The units hold
 * no ad of their own: they ask the SDK by kind and key whether one is ready, and have it shown the
 * same way. Events reach `OnEvent` in the subclass, which handles what is special to its kind and
 * passes them on to `Unit` for load results and failed displays.
 */
#include "services/ads/networks/app_lovin.h"

#include "services/ads/coroutine_runner.h"

namespace ribbon {

using device::AppLovinSdk;

AppLovinProvider::AppLovinProvider(AdProviderInfo info, int userAge) : Provider(std::move(info), userAge) {
  CheckDefine();
  // Registered in the constructor, so the listener is in place before `Initialize` starts the SDK.
  AppLovinSdk::Current().SetInitializedListener(
      CoroutineRunner::OnMainThread(this, [this](bool isSuccess) { OnSdkInitialized(isSuccess); }));
}

void AppLovinProvider::Initialize() {
  Provider::Initialize();
  AppLovinSdk::Current().Initialize();
}

void AppLovinProvider::OnSdkInitialized(bool isSuccess) {
  // Further events may have been on their way when the first removed the listener.
  if (IsInit()) return;
  if (!isSuccess) Log("AppLovin not init");
  AppLovinSdk::Current().SetInitializedListener({});
  OnSdkStarted();
}

std::unique_ptr<IAdUnit> AppLovinProvider::CreateAdUnit(const AdUnitInfo& info) {
  switch (info.AdType) {
    case AdType::Interstitial: return std::make_unique<AppLovin::InterstitialUnit>(info.weight, info.UnitKey);
    case AdType::Rewarded: return std::make_unique<AppLovin::RewardedUnit>(info.weight, info.UnitKey);
    default: throw OutOfRangeError("adType");
  }
}

namespace AppLovin {

using enum AppLovinSdk::Event;

Unit::Unit(Sdk::Kind kind, float weight, std::string key) : AdUnit(weight, std::move(key)), _kind(kind) {
  // The bound method is virtual, so an event goes to the subclass's `OnEvent` first. An override
  // that doesn't call `Unit::OnEvent` would lose the load results.
  Sdk::Current().AddListener(kind,
                             CoroutineRunner::OnMainThread(this, std::bind_front(&Unit::OnEvent, this)));
}

void Unit::LoadAd() {
  if (CanShowAd()) {
    LogError(_kind == Sdk::Kind::Interstitial ? "Уже загружен AppLovin interstitial"
                                              : "Уже загружен AppLovin rewarded");
    ReportLoad(true);
  }
  Sdk::Current().Load(_kind, Key);
}

void Unit::OnEvent(Sdk::Event event, const std::string&) {
  if (event == Loaded || event == LoadFailed) ReportLoad(event == Loaded);
  if (event == DisplayFailed) ReportShow(false);
}

void InterstitialUnit::OnEvent(Sdk::Event event, const std::string& errorInfo) {
  if (event == LoadFailed) LogError(errorInfo);
  if (event == Displayed) ReportShow(true);
  Unit::OnEvent(event, errorInfo);
}

void RewardedUnit::OnEvent(Sdk::Event event, const std::string& errorInfo) {
  // With a reward, true is reported and the later close adds a false that comes second. Without
  // one, the false from the close is the first result and fails the show.
  if (event == RewardReceived || event == Hidden) ReportShow(event == RewardReceived);
  Unit::OnEvent(event, errorInfo);
}

}  // namespace AppLovin
}  // namespace ribbon
