/*
 * Adds the component classes of the ads, consent and cross-promotion services to the current
 * ComponentRegistry in one call. The base classes of FullScreenAd are abstract and stay out of the
 * list.
 */
#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ads_controller.h"
#include "services/ads/apps_flyer_controller.h"
#include "services/consent/ad_mob_ump.h"
#include "services/consent/child_agreement.h"
#include "services/crosspromo/cross_promo_manager.h"
#include "services/crosspromo/full_screen_ad.h"
#include "services/crosspromo/preview_frame_for_cross_promo.h"

namespace ribbon {

void RegisterServicesComponents() {
  ComponentRegistry::Current()
      .Add<AdMobUMP, AdsController, AppsFlyerController, ChildAgreement, CrossPromoManager, FullScreenAd,
           PreviewFrameForCrossPromo>();
}

}  // namespace ribbon
