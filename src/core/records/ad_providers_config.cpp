/*
 * Ties the ad configuration's members to their names in the data, and turns the stored type and
 * network names into enum values on request. The names stay text in the records, so an unknown one
 * survives loading and yields none only when asked for.
 */
#include "core/records/ad_providers_config.h"

#include "engine/data/fields.h"

namespace ribbon {

std::optional<AdType> AdConfigBase::AdType() const { return EnumFromName<ribbon::AdType>(adType); }

std::optional<AdProvider> AdProviderConfig::AdProvider() const {
  return EnumFromName<ribbon::AdProvider>(adProvider);
}

void AdConfigBase::DeclareFields(Fields& fields) { fields("adType", adType); }

void AdProviderConfig::AdUnit::DeclareFields(Fields& fields) {
  // This method hides the base one and is not virtual, so without this call "adType" would be left
  // out.
  AdConfigBase::DeclareFields(fields);
  fields("weight", weight);
}

void AdProviderConfig::DeclareFields(Fields& fields) {
  fields("adProvider", adProvider);
  fields("isEnabled", isEnabled);
  fields("adUnits", adUnits);
}

void AdProvidersConfig::DeclareFields(Fields& fields) {
  fields("configs", configs);
  fields("crossPromoWeight", crossPromoWeight);
  fields("timeForReloadAd", timeForReloadAd);
  fields("chanceForInterstitialInsteadOfRewarded", chanceForInterstitialInsteadOfRewarded);
  fields("chanceForCrossPromoCreativeInsteadOfAds", chanceForCrossPromoCreativeInsteadOfAds);
}

}  // namespace ribbon
