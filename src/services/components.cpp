#include "services/components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/apps_flyer_controller.h"
#include "services/consent/ad_mob_ump.h"
#include "services/consent/child_agreement.h"

namespace ribbon {

void RegisterServicesComponents() {
  ComponentRegistry::Current().Add<AdMobUMP, AppsFlyerController, ChildAgreement>();
}

}  // namespace ribbon
