/*
 * Passes game events on to the static mediation and turns its callbacks into what the game waits
 * for. The offers' arrival launches a coroutine that gathers the age, the configuration and the
 * keys, and raises _isStarted last. An interstitial is awaited by polling a flag that its callback
 * sets, while a rewarded show returns at once and its callback closes the panel.
 */
#include "services/ads/ads_controller.h"

#include "content/download_manager.h"
#include "core/settings/deployment_settings.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "services/ads/mediation/ad_mediator_controller.h"
#include "services/consent/ad_mob_ump.h"
#include "services/consent/child_agreement.h"
#include "services/crosspromo/cross_promo_offers.h"
#include "services/crosspromo/full_screen_ad.h"

namespace ribbon {

void AdsController::DeclareFields(Fields& fields) {
  fields("childAgreement", childAgreement);
  fields("adMobUMP", adMobUMP);
  fields("fullScreenAd", fullScreenAd);
  fields("votePanel", votePanel);
}

void AdsController::OnCrossPromoConfigLoad(std::shared_ptr<CrossPromoOffersConfig> offers) {
  StartMediation(std::move(offers)).Forget();
}

Task<> AdsController::StartMediation(std::shared_ptr<CrossPromoOffersConfig> offers) {
  // The coroutine holds its own shared pointer, so the offers outlive this wait.
  co_await Until([this] { return adMobUMP->IsSettled(); });
  const AdProvidersSettings& providersSettings = Deployment().adProvidersSettings;
  // Every status but More16 is passed on as 12, the lower age.
  const int userAge = childAgreement->AgeStatus() == AgeStatus::More16 ? 16 : 12;
  AdMediatorController::Init(DownloadManager::MainGameConfig().adProvidersConfig, providersSettings, userAge,
                             fullScreenAd, offers->FullScreenItemsList);
  _isStarted = true;
}

void AdsController::OnOpenDressUpScene() { AdMediatorController::PreloadAd(AdType::Interstitial); }

void AdsController::OnOpenContest() { AdMediatorController::PreloadAd(AdType::Rewarded); }

Task<> AdsController::TryShowInterstitialAdd() {
  if (!_isStarted) co_return;
  // Still true from the previous show; without the reset the wait below would end at once.
  _isGetReward = false;
  AdMediatorController::ShowPreLoadedAd(
      AdType::Interstitial, [self = Ref<AdsController>(this)](bool shown) { self->OnGetRew(shown); });
  co_await Until([this] { return _isGetReward; });
}

void AdsController::TryShowRewardedAdd() {
  if (!_isStarted) return OnGetReward(false);
  AdMediatorController::ShowPreLoadedAd(
      AdType::Rewarded, [self = Ref<AdsController>(this)](bool shown) { self->OnGetReward(shown); });
}

void AdsController::OnGetReward(bool) {
  // The result is ignored, so a failed show closes the panel too.
  if (votePanel) votePanel->CloseAdMobPanel();
}

void AdsController::OnGetRew(bool) { _isGetReward = true; }

}  // namespace ribbon
