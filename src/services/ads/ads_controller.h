#pragma once

#include "core/entities/singletons.h"
#include "services/ads/ad_gate.h"

namespace ribbon {

// Where the game meets the ad mediation.
class AdsController : public AbstractMonoSingleton<AdsController> {
 public:
  void OnOpenDressUpScene() {}
  void OnOpenContest() {}
  Task<> TryShowInterstitialAdd() { return {}; }
  void TryShowRewardedAdd() { votePanel->CloseAdMobPanel(); }

  // The scene may wire it; a panel that is made later puts itself here.
  Ref<IAdGate> votePanel;
};

}  // namespace ribbon
