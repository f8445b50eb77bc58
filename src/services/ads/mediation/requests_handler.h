#pragma once

#include "services/ads/mediation/ad_request.h"
#include "services/ads/mediation/provider_init_checker.h"

namespace ribbon {

using GetAdUnitForLoad = std::function<IAdUnit*(AdType)>;
using GetAdUnitForShow = std::function<IAdRequest*(AdType, const AdRequests&)>;

// Keeps a request for each type of ad that the game has asked for, retries failed loads, and reloads after a
// show. The cross-promotion is loaded from the first; other types wait until every network has started.
class RequestsHandler : public virtual Object {
 public:
  RequestsHandler(std::unique_ptr<ProviderInitChecker> checker, GetAdUnitForLoad getAdUnitForLoad,
                  GetAdUnitForShow getAdUnitForShow);

  void RequestAd(AdType type);
  void ShowLoadedAd(AdType type, AdCallback callBack);
  // Reports the miss, and answers true: the lack of an ad is not the player's fault.
  static void ShowNothing(AdCallback callBack);

 private:
  IAdRequest& GetRequest(AdType type, AdRequestState defaultState);
  void OnRequestComplete(AdType type, bool isSuccess);
  void ReloadAdsAfterShow(IAdRequest* shown);
  void OnInitAllAds();

  AdRequests _adRequests;
  std::unique_ptr<ProviderInitChecker> _initChecker;
  bool _allProvidersWasInit = false;
  const GetAdUnitForLoad _getAdUnitForLoad;
  const GetAdUnitForShow _getAdUnitForShow;
};

}  // namespace ribbon
