#pragma once

#include "device/ads/app_lovin_sdk.h"
#include "services/ads/mediation/provider.h"

namespace ribbon {

class AppLovinProvider final : public Provider {
 public:
  AppLovinProvider(AdProviderInfo info, int userAge);

  bool IsDefineEnabled() const override { return true; }
  void Initialize() override;

 private:
  // Even a start that went wrong counts, so that the other networks are not kept waiting.
  void OnSdkInitialized(bool isSuccess);
  std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitInfo& info) override;
};

namespace AppLovin {

// It hears the events of every unit of its kind; the request checks whether a load was really its own.
class Unit : public AdUnit {
 public:
  void LoadAd() override;
  bool CanShowAd() const override { return Sdk::Current().IsReady(_kind, Key); }
  void ShowAd() override { Sdk::Current().Show(_kind, Key); }

 protected:
  using Sdk = device::AppLovinSdk;

  Unit(Sdk::Kind kind, float weight, std::string key);
  virtual void OnEvent(Sdk::Event event, const std::string& errorInfo);

 private:
  const Sdk::Kind _kind;
};

// Reports its show as soon as the ad is on the screen.
class InterstitialUnit final : public Unit {
 public:
  InterstitialUnit(float weight, std::string key) : Unit(Sdk::Kind::Interstitial, weight, std::move(key)) {}
  AdType Type() const override { return AdType::Interstitial; }

 private:
  void OnEvent(Sdk::Event event, const std::string& errorInfo) override;
};

// Reports both the reward and the close; the request listens only to the first.
class RewardedUnit final : public Unit {
 public:
  RewardedUnit(float weight, std::string key) : Unit(Sdk::Kind::Rewarded, weight, std::move(key)) {}
  AdType Type() const override { return AdType::Rewarded; }

 private:
  void OnEvent(Sdk::Event event, const std::string& errorInfo) override;
};

}  // namespace AppLovin
}  // namespace ribbon
