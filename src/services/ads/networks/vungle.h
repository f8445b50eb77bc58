#pragma once

#include "device/ads/vungle_sdk.h"
#include "services/ads/mediation/provider.h"

namespace ribbon {

class VungleProvider final : public Provider {
 public:
  VungleProvider(AdProviderInfo info, int userAge);

  bool IsDefineEnabled() const override { return true; }
  void Initialize() override;

 private:
  std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitInfo& info) override;
};

namespace VungleSDK {

// A placement that is not available reports no load: the request's time-out fails it.
class Unit : public AdUnit {
 public:
  Unit(float weight, std::string key);

  void LoadAd() override { Sdk::Current().LoadAd(Key); }
  bool CanShowAd() const override { return status; }
  void ShowAd() override { Sdk::Current().PlayAd(Key); }

 protected:
  using Sdk = device::VungleSdk;

  virtual void OnAdPlayable(const std::string& placementId, bool isAvailable);

 private:
  void OnEvent(Sdk::Event event, const std::string& placementId);

  // Whether the placement was available when the network last spoke of it.
  bool status = false;
};

class InterstitialUnit final : public Unit {
 public:
  using Unit::Unit;
  AdType Type() const override { return AdType::Interstitial; }

 private:
  void OnAdPlayable(const std::string& placementId, bool isAvailable) override;
};

class RewardedUnit final : public Unit {
 public:
  using Unit::Unit;
  AdType Type() const override { return AdType::Rewarded; }
};

}  // namespace VungleSDK
}  // namespace ribbon
