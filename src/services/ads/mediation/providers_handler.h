#pragma once

#include <optional>

#include "services/ads/mediation/provider.h"
#include "services/crosspromo/creative.h"

namespace ribbon {

class ProvidersFactory {
 public:
  // In the order given. Where the player has to be asked for consent, `AppLovin` is left out.
  Providers CreateProviders(const std::vector<AdProviderInfo>& infos, int userAge) const;
  // Throws `OutOfRangeError` for what is not a network.
  std::unique_ptr<IProvider> CreateProvider(const AdProviderInfo& info, int userAge) const;
  std::unique_ptr<IProvider> CreateCrossPromoProvider(Ref<ICreative> creative, float weight) const;
  std::unique_ptr<IProvider> CreateCrossPromoProvider(Ref<ICreativeControllableFromAdMediator> creative,
                                                      float weight, CreativeOffers offers) const;
};

struct ProvidersHandlerSettings {
  ProvidersFactory Factory;
  std::vector<AdProviderInfo> AdProvidersConfigInfo;
  int UserAge = 0;
  float CrossPromoWeight = 0;
  // Without offers the first is used, and with them the second.
  Ref<ICreative> Creative;
  Ref<ICreativeControllableFromAdMediator> CreativeControllableFromAdMediator;
  std::optional<CreativeOffers> CrossPromoOffers;
};

// Owns the providers: the networks, then the cross-promotion.
class ProvidersHandler {
 public:
  explicit ProvidersHandler(const ProvidersHandlerSettings& settings);

  const Providers& GetCreatedProviders() const { return _providers; }

 private:
  Providers _providers;
};

}  // namespace ribbon
