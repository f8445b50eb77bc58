#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/types/ad_types.h"

namespace engine {
class Fields;
}

namespace ribbon {

struct AdConfigBase {
  // The name of an ad type.
  std::string adType;

  // None for a name that this version doesn't know.
  std::optional<ribbon::AdType> AdType() const;
  void DeclareFields(Fields& fields);
};

struct AdProviderConfig {
  struct AdUnit : AdConfigBase {
    float weight = 0;

    void DeclareFields(Fields& fields);
  };

  // The name of an ad network.
  std::string adProvider;
  bool isEnabled = false;
  std::vector<AdUnit> adUnits;

  // None for a name that this version doesn't know.
  std::optional<ribbon::AdProvider> AdProvider() const;
  void DeclareFields(Fields& fields);
};

// How the server wants ads to be chosen. The chances are percentages.
struct AdProvidersConfig {
  std::vector<AdProviderConfig> configs;
  float crossPromoWeight = 0;
  float timeForReloadAd = 0;
  float chanceForInterstitialInsteadOfRewarded = 0;
  float chanceForCrossPromoCreativeInsteadOfAds = 0;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
