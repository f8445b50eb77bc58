#pragma once

#include <functional>

#include "core/records/ad_providers_settings.h"
#include "services/crosspromo/creative.h"

namespace ribbon {

// All that the game sees of the ad mediation. It lives on the main thread: the adapters move each callback of
// a network there before it touches anything.
class AdMediatorController {
 public:
  // Once in a run. The first form deals the offers to its creative; the second leaves that to the creative.
  static void Init(const AdProvidersConfig& config, const AdProvidersSettings& keys, int userAge,
                   Ref<ICreativeControllableFromAdMediator> creative, CreativeOffers crossPromoOffers);
  static void Init(const AdProvidersConfig& config, const AdProvidersSettings& keys, int userAge,
                   Ref<ICreative> creative);

  static void PreloadAd(AdType type);
  // Shows an ad of the type, or the next best. The callback is called once, in a later frame: with true also
  // when there was nothing to show.
  static void ShowPreLoadedAd(AdType type, std::function<void(bool isSuccess)> callBack);
};

}  // namespace ribbon
