#pragma once

#include "core/records/ad_providers_settings.h"

namespace ribbon {

struct AdUnitInfo {
  ribbon::AdType AdType;
  float weight = 0;
  std::string UnitKey;
};

// One network to build.
struct AdProviderInfo {
  ribbon::AdProvider AdProvider;
  std::string ProviderKey;
  std::vector<AdUnitInfo> AdUnitInfos;
};

class ProvidersInfoMerger {
 public:
  // The keys decide which networks and units can exist, and their order; the server switches networks off and
  // sets the weights. A name that this version doesn't know is logged and skipped.
  static std::vector<AdProviderInfo> MergeConfigs(const std::vector<AdProviderConfig>& configs,
                                                  const std::vector<AdProviderKeys>& keys);
};

}  // namespace ribbon
