#include "services/ads/mediation/ad_request.h"

#include <fmt/core.h>

#include "device/ads/full_screen_ads.h"
#include "engine/base/enum_names.h"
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
  BoundShow();
  try {
    _adUnit->ShowAd();
  } catch (...) {
    // The game is waiting, so even this show ends in a result.
    LogError(DescribeCurrentError());
    OnAdShow(_adUnit->Type(), false);
  }
}

void AdRequest::BoundShow() {
  // The game's own window always tells of its close, and may stay as long as the player looks at it.
  if (_adUnit->Type() == AdType::FullScreenCrossPromo) return;
  CoroutineRunner::PostTimer(this, kShowTimeoutSeconds,
                             [this, showID = ++_showsCount] { OnShowTimeout(showID); });
}

void AdRequest::OnShowTimeout(int showID) {
  if (showID != _showsCount || _callBacks.empty()) return;
  LogWarning(fmt::format("The {} ad has not ended its show in {} s, so it counts as not shown",
                         EnumName(_adUnit->Type()), kShowTimeoutSeconds));
  device::DismissFullScreenAds();
  // Its late end is no longer heard, and the request is free for the next show.
  OnAdShow(_adUnit->Type(), false);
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
