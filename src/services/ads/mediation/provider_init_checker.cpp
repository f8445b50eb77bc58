/*
 * Strikes each provider off a pending set as it reports its start, and signals when the set is
 * empty.
 */
#include "services/ads/mediation/provider_init_checker.h"

namespace ribbon {

ProviderInitChecker::ProviderInitChecker(const GetCreatedProviders& getProviders) {
  const Providers& providers = getProviders();
  // The set is filled before any provider is initialized: one that starts inside the call would
  // otherwise empty it too early.
  for (const auto& provider : providers) _initializedProviders.insert(provider.get());
  for (const auto& provider : providers) {
    provider->OnInitStatusChanged(this, [this](IProvider* started) { OnProviderInit(started); });
    provider->Initialize();
  }
}

void ProviderInitChecker::OnAllProvidersChecked(Ref<Object> owner, std::function<void()> handler) {
  _isAllProvidersChecked ? handler() : AllProvidersChecked.Connect(std::move(owner), std::move(handler));
}

void ProviderInitChecker::OnProviderInit(IProvider* provider) {
  _initializedProviders.erase(provider);
  if (!_initializedProviders.empty()) return;
  Log("все провайдеры иничены");
  _isAllProvidersChecked = true;
  // Comes last, since a handler may destroy this object.
  AllProvidersChecked();
}

}  // namespace ribbon
