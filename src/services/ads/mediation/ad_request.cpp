#include "services/ads/mediation/ad_request.h"

#include "services/ads/coroutine_runner.h"
#include "services/analytics/ltv_client.h"

namespace ribbon {
namespace {

using enum AdRequestState;

void ReportShow(AdType type) {
  switch (type) {
    case AdType::Interstitial: return LTVClient::OnShowAds(AdsType::interstitial);
    case AdType::Rewarded: return LTVClient::OnShowAds(AdsType::rewarded);
    case AdType::Banner: return LTVClient::OnShowAds(AdsType::banner);
    // The window reports for itself, with its offer.
    case AdType::FullScreenCrossPromo: return;
  }
}

}  // namespace

void AdRequest::SetState(AdRequestState state) {
  if (state != NeedRequest && (state != None || _state != None))
    throw OutOfRangeError("state: state problem");
  if (_state == None) _state = state;
}

void AdRequest::LoadAdUnit(Ref<IAdUnit> unit) {
  Log("Вошли в LoadAdUnit");
  if (_state == Requesting || _state == Loaded) return Log("LoadAdUnit , Try load but already requisteng");
  if (!unit) return;
  Log("LoadAdUnit , Start Load");
  CoroutineRunner::PostTimer(this, kTimeoutSeconds,
                             [this, loadID = ++_loadsCount] { OnAdUnitTimeout(loadID); });
  _adUnit = unit;
  _state = Requesting;
  unit->OnAdLoad.Connect(this, [this](IAdUnit*, bool isCorrectLoad) { OnAdLoad(isCorrectLoad); });
  unit->LoadAd();
}

void AdRequest::OnAdLoad(bool isCorrectLoad) {
  _adUnit->OnAdLoad.Disconnect(this);
  if (isCorrectLoad && _adUnit->CanShowAd()) {
    OnAdLoadAction(this, true);
    _state = Loaded;
  } else {
    _adUnit->OnLoadFail();
    Log("FailedLoad Load");
    _state = Failed;
    OnAdLoadAction(this, false);
  }
}

void AdRequest::OnAdUnitTimeout(int loadID) {
  // An ad that is on the screen can't be shown again, but it did load.
  if (loadID != _loadsCount || !_callBacks.empty()) return;
  if (_state != Loaded || !_adUnit->CanShowAd()) OnAdLoad(false);
}

void AdRequest::ShowAd(AdCallback callBack) {
  _callBacks.push_back(std::move(callBack));
  if (_callBacks.size() > 1) return;
  _adUnit->OnAdShow.Connect(this, [this](AdType type, bool isSuccess) { OnAdShow(type, isSuccess); });
  try {
    _adUnit->ShowAd();
  } catch (const std::exception& error) {
    // The game is waiting, so even this show ends in a result.
    LogError(Describe(error));
    OnAdShow(_adUnit->Type(), false);
  }
}

void AdRequest::OnAdShow(AdType type, bool isSuccess) {
  _state = Showed;
  _adUnit->OnAdShow.Disconnect(this);
  for (const AdCallback& callBack : std::exchange(_callBacks, {}))
    CoroutineRunner::PostResult(callBack, isSuccess);
  _requestAd(this);
  ReportShow(type);
}

}  // namespace ribbon
