/*
 * Turns calls for an ad type into loads and shows, using two given functions that pick the unit to
 * load and the request to show. Before the networks have started, `RequestAd` only notes most
 * types in `_adRequests`, and `OnInitAllAds` loads them later. Load results come back through
 * `OnRequestComplete`, which may ask again, and shows lead to `ReloadAdsAfterShow`.
 */
#include "services/ads/mediation/requests_handler.h"

#include "services/ads/coroutine_runner.h"
#include "services/analytics/ltv_client.h"

namespace ribbon {

RequestsHandler::RequestsHandler(std::unique_ptr<ProviderInitChecker> checker,
                                 GetAdUnitForLoad getAdUnitForLoad, GetAdUnitForShow getAdUnitForShow)
    : _initChecker(std::move(checker)),
      _getAdUnitForLoad(std::move(getAdUnitForLoad)),
      _getAdUnitForShow(std::move(getAdUnitForShow)) {
  _initChecker->OnAllProvidersChecked(this, [this] { OnInitAllAds(); });
  RequestAd(AdType::FullScreenCrossPromo);
}

void RequestsHandler::RequestAd(AdType type) {
  if (type != AdType::FullScreenCrossPromo && !_allProvidersWasInit) {
    // Creating the entry is what records the wish, since `OnInitAllAds` loads whatever the map
    // holds. Asking again changes nothing.
    GetRequest(type, AdRequestState::NeedRequest);
    return;
  }
  IAdRequest& request = GetRequest(type, AdRequestState::None);
  request.LoadAdUnit(_getAdUnitForLoad(type));
  // However often it was asked for, a failed load is retried once.
  request.OnAdLoadAction.Disconnect(this);
  // Connected after `LoadAdUnit`, so a result reported inside that call is not heard here.
  request.OnAdLoadAction.Connect(
      this, [this, type](IAdRequest*, bool isSuccess) { OnRequestComplete(type, isSuccess); });
}

void RequestsHandler::ShowLoadedAd(AdType type, AdCallback callBack) {
  IAdRequest* request = _getAdUnitForShow(type, _adRequests);
  request ? request->ShowAd(std::move(callBack)) : ShowNothing(std::move(callBack));
}

void RequestsHandler::ShowNothing(AdCallback callBack) {
  LTVClient::OnUserActions(UserAction("exeption", "when try show ad", false));
  CoroutineRunner::PostResult(std::move(callBack), true);
}

IAdRequest& RequestsHandler::GetRequest(AdType type, AdRequestState defaultState) {
  if (!_adRequests.contains(type)) {
    auto request = std::make_unique<AdRequest>([this](IAdRequest* shown) { ReloadAdsAfterShow(shown); });
    // The default state is for a new request only; an existing one keeps its own.
    request->SetState(defaultState);
    _adRequests.emplace(type, std::move(request));
  }
  return *_adRequests.at(type);
}

void RequestsHandler::OnRequestComplete(AdType type, bool isSuccess) {
  IAdRequest& request = *_adRequests.at(type);
  // If the handler stayed connected after a success, it would also retry the loads that
  // `ReloadAdsAfterShow` starts.
  request.OnAdLoadAction.Disconnect(this);
  if (!isSuccess && request.State() == AdRequestState::Failed) RequestAd(type);
}

// These loads are not retried: a failure waits for the next show or preload.
void RequestsHandler::ReloadAdsAfterShow(IAdRequest* shown) {
  for (const auto& [type, request] : _adRequests) {
    if (request.get() == shown || request->State() == AdRequestState::Failed) {
      request->LoadAdUnit(_getAdUnitForLoad(type));
    }
  }
}

void RequestsHandler::OnInitAllAds() {
  // Must be set before the loop, or `RequestAd` would go on putting the loads off. The loop adds
  // nothing to the map it walks, since each type is already there.
  _allProvidersWasInit = true;
  _initChecker.reset();
  for (const auto& [type, request] : _adRequests) RequestAd(type);
}

}  // namespace ribbon
