#pragma once

#include "core/records/ad_providers_config.h"

namespace ribbon {

struct AdProviderKeys {
  struct AdUnit : AdConfigBase {
    // The network's id of the unit.
    std::string key;

    void DeclareFields(Fields& fields);
  };

  AdProvider adProvider = AdProvider::GoogleAdMob;
  // The network's id of the application.
  std::string mainKey;
  std::vector<AdUnit> units;

  void DeclareFields(Fields& fields);
};

// Which networks and units this build has, and in what order. The keys are never logged.
struct AdProvidersSettings {
  std::vector<AdProviderKeys> providerKeys;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
