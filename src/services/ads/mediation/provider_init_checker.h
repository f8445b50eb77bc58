#pragma once

#include <set>

#include "services/ads/mediation/provider.h"

namespace ribbon {

// Starts the providers, and tells when the last of them has started.
class ProviderInitChecker : public virtual Object {
 public:
  explicit ProviderInitChecker(const GetCreatedProviders& getProviders);

  // The handler is called at once when that has already happened. It may destroy the checker.
  void OnAllProvidersChecked(Ref<Object> owner, std::function<void()> handler);

 private:
  void OnProviderInit(IProvider* provider);

  // Those that have yet to start.
  std::set<IProvider*> _initializedProviders;
  bool _isAllProvidersChecked = false;
  Signal<> AllProvidersChecked;
};

}  // namespace ribbon
