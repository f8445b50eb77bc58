#pragma once

#include <map>

#include "services/ads/mediation/ad_unit.h"

namespace ribbon {

enum class AdRequestState {
  None = 0,
  Requesting = 1,
  // Asked for before every network had started.
  NeedRequest = 2,
  Loaded = 3,
  Failed = 4,
  Showed = 5,
};

// Hears how a show went.
using AdCallback = std::function<void(bool isSuccess)>;

struct IAdRequest : virtual Object {
  // A load has ended.
  Signal<IAdRequest*, bool /*isSuccess*/> OnAdLoadAction;

  virtual AdRequestState State() const = 0;
  virtual int LoadsCount() const = 0;
  // The one last given to a load.
  virtual Ref<IAdUnit> AdUnit() const = 0;
  // Does nothing without a unit, or while an ad is loading or loaded.
  virtual void LoadAdUnit(Ref<IAdUnit> unit) = 0;
  // The callback is called once, in a later frame.
  virtual void ShowAd(AdCallback callBack) = 0;
};

using AdRequests = std::map<AdType, std::unique_ptr<IAdRequest>>;
using ReloadAdsAfterShow = std::function<void(IAdRequest*)>;

// Keeps one ad of one type ready, from whichever unit it is given.
class AdRequest final : public IAdRequest {
 public:
  static constexpr float kTimeoutSeconds = 5;
  // A network may lose the end of a show; then the show is over for the game all the same.
  static constexpr float kShowTimeoutSeconds = 60;

  explicit AdRequest(ReloadAdsAfterShow requestAd) : _requestAd(std::move(requestAd)) {}

  // Only for the state that a new request waits in.
  void SetState(AdRequestState state);

  AdRequestState State() const override { return _state; }
  int LoadsCount() const override { return _loadsCount; }
  Ref<IAdUnit> AdUnit() const override { return _adUnit; }
  void LoadAdUnit(Ref<IAdUnit> unit) override;
  void ShowAd(AdCallback callBack) override;

 private:
  void OnAdLoad(bool isCorrectLoad);
  void OnAdUnitTimeout(int loadID);
  void OnAdShow(AdType type, bool isSuccess);
  void BoundShow();
  void OnShowTimeout(int showID);

  const ReloadAdsAfterShow _requestAd;
  AdRequestState _state = AdRequestState::None;
  int _loadsCount = 0;
  int _showsCount = 0;
  Ref<IAdUnit> _adUnit;
  // Of those who wait for the show that is running; empty when none is.
  std::vector<AdCallback> _callBacks;
};

}  // namespace ribbon
