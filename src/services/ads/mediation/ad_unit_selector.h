#pragma once

#include "services/ads/mediation/ad_request.h"
#include "services/ads/mediation/provider.h"

namespace ribbon {

// Chooses what to load, by weight, and what to show, with fall-backs.
class AdUnitSelector {
 public:
  struct Candidate {
    IAdUnit* unit;
    float weight;
  };

  // The chances are percentages.
  AdUnitSelector(GetCreatedProviders getProviders, float chanceForInterstitialInsteadOfRewarded,
                 float chanceForCrossPromoCreativeInsteadOfAds);

  // Null when no started provider has a unit that would do.
  IAdUnit* GetAdUnitForLoad(AdType adType) const;
  // Of a list that is not empty.
  static IAdUnit* SelectAdUnitByWeight(const std::vector<Candidate>& candidates);
  // Null when nothing can be shown.
  static IAdRequest* GetAdUnitForShow(AdType adType, const AdRequests& requests);

 private:
  float ShareOf(AdType unitType, AdType wanted) const;

  GetCreatedProviders _createdProvidersDelegate;
  float _chanceForInterstitialInsteadOfRewarded;
  float _chanceForCrossPromoCreativeInsteadOfAds;
};

}  // namespace ribbon
