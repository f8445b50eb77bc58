#pragma once

#include <functional>
#include <memory>
#include <string>

namespace device {

// An ad network that hands out an object for each loaded ad. Callbacks come later, perhaps on another thread.
class AdMobSdk {
 public:
  enum class ContentRating { G, PG, T, MA };

  struct RequestConfiguration {
    ContentRating maxAdContentRating = ContentRating::G;
    bool tagForChildDirectedTreatment = true;

    bool operator==(const RequestConfiguration&) const = default;
  };

  struct ShowListener {
    std::function<void()> onClosed;
    std::function<void(std::string error)> onFailed;
    // For rewarded ads. It may come before or after the close.
    std::function<void(double amount)> onReward;
  };

  // Good for one show.
  class FullScreenAd {
   public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show(ShowListener listener) = 0;
    virtual void Destroy() = 0;
  };

  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
  };

  // The error is empty after a good load.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  static AdMobSdk& Current();

  virtual ~AdMobSdk() = default;
  virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  virtual void LoadInterstitial(const std::string& unitId, LoadCallback onComplete) = 0;
  virtual void LoadRewarded(const std::string& unitId, LoadCallback onComplete) = 0;
  // Of the standard size, at the top of the screen.
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId) = 0;
};

}  // namespace device
