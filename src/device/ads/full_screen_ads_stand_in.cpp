/*
 * Clears the showing flag of each desktop network. A running RunShow then removes its card and
 * reports the close; an idle network is unaffected.
 */
#include "device/ads/full_screen_ads.h"

#include "device/ads/ad_mob_stand_in.h"
#include "device/ads/app_lovin_stand_in.h"
#include "device/ads/vungle_stand_in.h"

namespace device {

void DismissFullScreenAds() {
  for (StandInNetwork* network : std::initializer_list<StandInNetwork*>{
           &AdMobStandIn::Current(), &AppLovinStandIn::Current(), &VungleStandIn::Current()}) {
    network->CloseAd();
  }
}

}  // namespace device
