/*
 * Builds the list of ad providers that the mediation works with. ProvidersFactory turns each
 * merged configuration entry into the adapter of its network, in the given order, and
 * ProvidersHandler adds the cross-promotion at the end and keeps the list. Nothing is initialized
 * here; ProviderInitChecker does that once the list is complete.
 */
#include "services/ads/mediation/providers_handler.h"

#include "device/consent.h"
#include "engine/base/errors.h"
#include "services/ads/networks/ad_mob.h"
#include "services/ads/networks/app_lovin.h"
#include "services/ads/networks/cross_promo_provider.h"
#include "services/ads/networks/vungle.h"

namespace ribbon {

Providers ProvidersFactory::CreateProviders(const std::vector<AdProviderInfo>& infos, int userAge) const {
  // Asked once, before the loop, so one answer holds for the whole list. AdsController starts the
  // mediation only after consent has settled.
  const bool isConsentInPlay = device::ConsentService::Current().IsRequiredOrObtained();
  Providers providers;
  for (const AdProviderInfo& info : infos) {
    // Where consent is required or obtained, AppLovin gets no provider at all, so none of its
    // units can be drawn.
    if (isConsentInPlay && info.AdProvider == AdProvider::AppLovin) continue;
    providers.push_back(CreateProvider(info, userAge));
  }
  return providers;
}

std::unique_ptr<IProvider> ProvidersFactory::CreateProvider(const AdProviderInfo& info, int userAge) const {
  switch (info.AdProvider) {
    case AdProvider::GoogleAdMob: return std::make_unique<AdMobProvider>(info, userAge);
    case AdProvider::AppLovin: return std::make_unique<AppLovinProvider>(info, userAge);
    case AdProvider::Vungle: return std::make_unique<VungleProvider>(info, userAge);
    // One entry without an adapter stops the whole start: the error leaves the constructor of
    // ProvidersHandler, and the mediation stays unstarted.
    default: throw OutOfRangeError("adProvider");
  }
}

std::unique_ptr<IProvider> ProvidersFactory::CreateCrossPromoProvider(Ref<ICreative> creative,
                                                                      float weight) const {
  return std::make_unique<CrossPromoProvider>(creative, weight);
}

std::unique_ptr<IProvider> ProvidersFactory::CreateCrossPromoProvider(
    Ref<ICreativeControllableFromAdMediator> creative, float weight, CreativeOffers offers) const {
  return std::make_unique<CrossPromoProvider>(creative, weight, std::move(offers));
}

ProvidersHandler::ProvidersHandler(const ProvidersHandlerSettings& settings)
    : _providers(settings.Factory.CreateProviders(settings.AdProvidersConfigInfo, settings.UserAge)) {
  const ProvidersFactory& factory = settings.Factory;
  // Added whatever the configuration holds, so the list has at least one provider even when no
  // network is left. Whether offers are present decides which form of the cross-promotion is made.
  _providers.push_back(settings.CrossPromoOffers
                           ? factory.CreateCrossPromoProvider(settings.CreativeControllableFromAdMediator,
                                                              settings.CrossPromoWeight,
                                                              *settings.CrossPromoOffers)
                           : factory.CreateCrossPromoProvider(settings.Creative, settings.CrossPromoWeight));
}

}  // namespace ribbon
