/*
 * Joins the AdMob interface to the common network, which supplies the delays, the card and the
 * script that tests change.
 */
#pragma once

#include "device/ads/ad_mob_sdk.h"
#include "device/ads/stand_in_network.h"

namespace device {

class AdMobStandIn final : public AdMobSdk, public StandInNetwork {
 public:
  static AdMobStandIn& Current();

  AdMobStandIn() : StandInNetwork("GoogleAdMob") {}

  // Empty until the game has set one, which tells "never set" apart from a configuration with the
  // default values.
  const std::optional<RequestConfiguration>& Configuration() const { return _configuration; }

  void SetRequestConfiguration(RequestConfiguration configuration) override {
    _configuration = configuration;
  }
  void Initialize(std::function<void()> onComplete) override;
  void LoadInterstitial(const std::string& unitId, LoadCallback onComplete) override;
  void LoadRewarded(const std::string& unitId, LoadCallback onComplete) override;
  // It counts as a load, and draws nothing.
  std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId) override;

 private:
  // Nested so that they may call the protected RunLoad, RunShow and Tell.
  class Ad;
  class Banner;

  std::optional<RequestConfiguration> _configuration;
};

}  // namespace device
