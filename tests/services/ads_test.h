#pragma once

#include "device/ads/ad_mob_stand_in.h"
#include "device/ads/app_lovin_stand_in.h"
#include "device/ads/vungle_stand_in.h"
#include "services/ads/mediation/providers_info_merger.h"

namespace ribbon {

inline constexpr AdProvider kNetworks[] = {AdProvider::GoogleAdMob, AdProvider::AppLovin, AdProvider::Vungle};

inline device::StandInNetwork& StandIn(AdProvider network) {
  if (network == AdProvider::GoogleAdMob) return device::AdMobStandIn::Current();
  if (network == AdProvider::AppLovin) return device::AppLovinStandIn::Current();
  // Anything other than the two networks above ends up here, so another entry in kNetworks needs
  // its own branch.
  return device::VungleStandIn::Current();
}

// With an interstitial and a rewarded unit of weight 1.
inline AdProviderInfo InfoOf(AdProvider network) {
  return {network, "secret-app", {{AdType::Interstitial, 1, "secret-1"}, {AdType::Rewarded, 1, "secret-2"}}};
}

}  // namespace ribbon
