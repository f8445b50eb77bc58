/*
 * Builds the mediation and forwards the game's requests to it. Both forms of Init fill the same
 * settings and meet in Start, which merges the configuration with the keys, creates the providers
 * and then puts the request handler on top of them. The pair lives in the run's state, where
 * _adRequester also tells whether the mediation has started: while it is empty, preloads do
 * nothing and shows go to ShowNothing.
 */
#include "services/ads/mediation/ad_mediator_controller.h"

#include "engine/base/errors.h"
#include "engine/base/run_state.h"
#include "services/ads/mediation/ad_unit_selector.h"
#include "services/ads/mediation/providers_handler.h"
#include "services/ads/mediation/requests_handler.h"

namespace ribbon {
namespace {

// The order matters: members are destroyed in reverse, so the requester goes before the handler
// that its delegates point to.
struct Mediation {
  std::unique_ptr<ProvidersHandler> _providersHandler;
  std::unique_ptr<RequestsHandler> _adRequester;
};

void Start(const AdProvidersConfig& config, const AdProvidersSettings& keys,
           ProvidersHandlerSettings settings) {
  Mediation& mediation = RunState<Mediation>();
  // Thrown before anything is replaced, so a second start leaves the running mediation as it was.
  if (mediation._adRequester) throw InvalidOperationError("the ad mediation has already started");
  settings.AdProvidersConfigInfo = ProvidersInfoMerger::MergeConfigs(config.configs, keys.providerKeys);
  settings.CrossPromoWeight = config.crossPromoWeight;
  mediation._providersHandler = std::make_unique<ProvidersHandler>(settings);

  // Binds a plain pointer, so the handler must outlive every copy of this delegate.
  const GetCreatedProviders providers =
      std::bind_front(&ProvidersHandler::GetCreatedProviders, mediation._providersHandler.get());
  const AdUnitSelector selector(providers, config.chanceForInterstitialInsteadOfRewarded,
                                config.chanceForCrossPromoCreativeInsteadOfAds);
  // The selector is bound by copy, because the local one ends with this function.
  mediation._adRequester = std::make_unique<RequestsHandler>(
      std::make_unique<ProviderInitChecker>(providers),
      std::bind_front(&AdUnitSelector::GetAdUnitForLoad, selector), AdUnitSelector::GetAdUnitForShow);
}

}  // namespace

void AdMediatorController::Init(const AdProvidersConfig& config, const AdProvidersSettings& keys, int userAge,
                                Ref<ICreativeControllableFromAdMediator> creative,
                                CreativeOffers crossPromoOffers) {
  Start(config, keys,
        {.UserAge = userAge,
         .CreativeControllableFromAdMediator = creative,
         .CrossPromoOffers = std::move(crossPromoOffers)});
}

void AdMediatorController::Init(const AdProvidersConfig& config, const AdProvidersSettings& keys, int userAge,
                                Ref<ICreative> creative) {
  // CrossPromoOffers stays unset, and by that ProvidersHandler picks the form that leaves the
  // offers to the creative.
  Start(config, keys, {.UserAge = userAge, .Creative = creative});
}

void AdMediatorController::PreloadAd(AdType type) {
  if (const auto& requester = RunState<Mediation>()._adRequester) requester->RequestAd(type);
}

void AdMediatorController::ShowPreLoadedAd(AdType type, AdCallback callBack) {
  const auto& requester = RunState<Mediation>()._adRequester;
  requester ? requester->ShowLoadedAd(type, callBack) : RequestsHandler::ShowNothing(callBack);
}

}  // namespace ribbon
