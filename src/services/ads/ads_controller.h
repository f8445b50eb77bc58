#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/entities/singletons.h"
#include "core/events/services_events.h"
#include "services/ads/ad_gate.h"

namespace ribbon {

class AdMobUMP;
class ChildAgreement;
class FullScreenAd;

// Where the game meets the ad mediation, which it starts once the offers have arrived and consent is settled.
// Until then preloads are dropped and shows end at once. The networks' keys are deployment settings.
//
// Fields: childAgreement, adMobUMP, fullScreenAd, votePanel.
class AdsController : public Subscribed<AbstractMonoSingleton<AdsController>>, public IAdsController {
 public:
  void OnCrossPromoConfigLoad(std::shared_ptr<CrossPromoOffersConfig> offers) override;
  // These preload an interstitial and a rewarded ad.
  void OnOpenDressUpScene() override;
  void OnOpenContest() override;

  // Ends when the show has, however it went.
  Task<> TryShowInterstitialAdd();
  // Opens the vote panel's gate when the show has ended, however it went.
  void TryShowRewardedAdd();

  void DeclareFields(Fields& fields) override;

  // The scene may wire it; a panel that is made later puts itself here.
  Ref<IAdGate> votePanel;

 private:
  Task<> StartMediation(std::shared_ptr<CrossPromoOffersConfig> offers);
  void OnGetReward(bool shown);
  void OnGetRew(bool shown);

  Ref<ChildAgreement> childAgreement;
  Ref<AdMobUMP> adMobUMP;
  Ref<FullScreenAd> fullScreenAd;
  bool _isStarted = false;
  // The interstitial has been answered.
  bool _isGetReward = false;
};

}  // namespace ribbon
