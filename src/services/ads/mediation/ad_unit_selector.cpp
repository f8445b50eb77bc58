/*
 * Picks a unit to load by a weighted draw and a request to show by a fixed order. For a load, the
 * units of the created providers that suit the wanted type are gathered, and each weight is scaled
 * by the share of its type. Weights are read anew for each draw, so a unit's failed loads count
 * from the next one on. A show involves no chance: the first request that is loaded and can still
 * be shown wins.
 */
#include "services/ads/mediation/ad_unit_selector.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/random.h"

namespace ribbon {
namespace {

using enum AdType;

// The types that may be loaded for one, the best first.
std::vector<AdType> EligibleTypes(AdType adType) {
  switch (adType) {
    case Interstitial: return {Interstitial, FullScreenCrossPromo};
    case Rewarded: return {Rewarded, Interstitial, FullScreenCrossPromo};
    case Banner:
    case FullScreenCrossPromo: return {adType};
  }
  throw OutOfRangeError("adType");
}

IAdRequest* Showable(AdType adType, const AdRequests& requests) {
  const auto entry = requests.find(adType);
  if (entry == requests.end()) return nullptr;
  IAdRequest& request = *entry->second;
  // A loaded ad may no longer be showable, so the unit is asked as well as the state.
  return request.State() == AdRequestState::Loaded && request.AdUnit()->CanShowAd() ? &request : nullptr;
}

}  // namespace

AdUnitSelector::AdUnitSelector(GetCreatedProviders getProviders, float chanceForInterstitialInsteadOfRewarded,
                               float chanceForCrossPromoCreativeInsteadOfAds)
    : _createdProvidersDelegate(std::move(getProviders)),
      _chanceForInterstitialInsteadOfRewarded(chanceForInterstitialInsteadOfRewarded),
      _chanceForCrossPromoCreativeInsteadOfAds(chanceForCrossPromoCreativeInsteadOfAds) {}

IAdUnit* AdUnitSelector::GetAdUnitForLoad(AdType adType) const {
  const std::vector<AdType> eligible = EligibleTypes(adType);
  std::vector<Candidate> candidates;
  for (const auto& provider : _createdProvidersDelegate()) {
    for (const auto& unit : provider->Units()) {
      if (std::ranges::count(eligible, unit->Type()) == 0) continue;
      candidates.push_back({unit.get(), unit->Weight() * ShareOf(unit->Type(), adType)});
    }
  }
  return candidates.empty() ? nullptr : SelectAdUnitByWeight(candidates);
}

// For a rewarded ad with an interstitial chance of 50, a rewarded unit of weight 3 keeps 3 and an
// interstitial unit of weight 2 counts as 1, so the interstitial is drawn about once in four
// times.
float AdUnitSelector::ShareOf(AdType unitType, AdType wanted) const {
  if (unitType == wanted) return 1;
  if (unitType == FullScreenCrossPromo) return _chanceForCrossPromoCreativeInsteadOfAds / 100;
  return _chanceForInterstitialInsteadOfRewarded / 100;
}

IAdUnit* AdUnitSelector::SelectAdUnitByWeight(const std::vector<Candidate>& candidates) {
  float total = 0;
  for (const Candidate& candidate : candidates) total += candidate.weight;
  const double target = Random::Value() * total;
  float sum = 0;
  for (const Candidate& candidate : candidates) {
    sum += candidate.weight;
    // With weights 3 and 1, a random 0.8 gives a target of 3.2: the first sum, 3, falls short and
    // the second, 4, covers it. If all weights are zero, the first candidate is taken.
    if (target <= sum) return candidate.unit;
  }
  return candidates.back().unit;
}

IAdRequest* AdUnitSelector::GetAdUnitForShow(AdType adType, const AdRequests& requests) {
  // For types other than Rewarded the second entry repeats the first, which only costs another
  // lookup.
  for (const AdType type : {adType, adType == Rewarded ? Interstitial : adType, FullScreenCrossPromo}) {
    if (IAdRequest* request = Showable(type, requests)) return request;
  }
  return nullptr;
}

}  // namespace ribbon
