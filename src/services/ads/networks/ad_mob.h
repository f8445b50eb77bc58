#pragma once

#include "device/ads/ad_mob_sdk.h"
#include "services/ads/mediation/provider.h"

namespace ribbon {

class AdMobProvider final : public Provider {
 public:
  AdMobProvider(AdProviderInfo info, int userAge);

  bool IsDefineEnabled() const override { return true; }
  // Sets the rating for the player's age, and starts the network once.
  void Initialize() override;

 private:
  std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitInfo& info) override;
};

namespace AdMob {

// What the interstitial and the rewarded unit share: they hold one loaded ad, and give it up to show it.
class FullScreenUnit : public AdUnit {
 public:
  using AdUnit::AdUnit;

  void LoadAd() override;
  bool CanShowAd() const override { return _loadedAd && _loadedAd->CanShowAd(); }
  void ShowAd() override;

 protected:
  using Sdk = device::AdMobSdk;

  struct LogTexts {
    const char* alreadyLoaded;
    const char* stale;
    const char* loadFailed;
  };

  virtual LogTexts Texts() const = 0;
  virtual void Load(Sdk::LoadCallback onComplete) = 0;
  // Shows are numbered, so that a late event cannot end the next one.
  virtual Sdk::ShowListener ListenTo(int show) = 0;

  bool IsRunning(int show) const { return _shownAd && show == _showsCount; }
  // Only the first result of a show counts.
  void EndShow(int show, bool isSuccess);

 private:
  void OnLoadComplete(std::shared_ptr<Sdk::FullScreenAd> ad, const std::string& error);

  std::shared_ptr<Sdk::FullScreenAd> _loadedAd;
  std::shared_ptr<Sdk::FullScreenAd> _shownAd;
  int _showsCount = 0;
};

class InterstitialUnit final : public FullScreenUnit {
 public:
  using FullScreenUnit::FullScreenUnit;
  AdType Type() const override { return AdType::Interstitial; }

 private:
  LogTexts Texts() const override;
  void Load(Sdk::LoadCallback onComplete) override;
  Sdk::ShowListener ListenTo(int show) override;
};

class RewardedUnit final : public FullScreenUnit {
 public:
  // How long after the close a reward still counts.
  static constexpr float kRewardGraceSeconds = 0.5f;

  using FullScreenUnit::FullScreenUnit;
  AdType Type() const override { return AdType::Rewarded; }

 private:
  LogTexts Texts() const override;
  void Load(Sdk::LoadCallback onComplete) override;
  Sdk::ShowListener ListenTo(int show) override;
  void OnAdFullScreenContentClosed(int show);
};

// A banner shows itself once it has loaded, and reports nothing.
class BannerUnit final : public AdUnit {
 public:
  using AdUnit::AdUnit;

  AdType Type() const override { return AdType::Banner; }
  void LoadAd() override;
  bool CanShowAd() const override;
  void ShowAd() override;

 private:
  std::unique_ptr<device::AdMobSdk::BannerView> _bannerView;
};

}  // namespace AdMob
}  // namespace ribbon
