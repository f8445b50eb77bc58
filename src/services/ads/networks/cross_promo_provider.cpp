/*
 * Wraps a creative of the game as a provider with a single unit, so that it can be picked by
 * weight like a network's ad. A show goes to the creative, and its `OnAdShow` signal comes back as
 * the unit's result.
 */
#include "services/ads/networks/cross_promo_provider.h"

#include "engine/base/errors.h"

namespace ribbon {

CrossPromoProvider::CrossPromoProvider(Ref<ICreative> creative, float weight) {
  _units.push_back(std::make_unique<CreativeUnit>(creative, weight));
}

CrossPromoProvider::CrossPromoProvider(Ref<ICreativeControllableFromAdMediator> creative, float weight,
                                       CreativeOffers offers) {
  _units.push_back(
      std::make_unique<CreativeUntControllableFromAdMediator>(creative, weight, std::move(offers)));
}

CreativeUnit::CreativeUnit(Ref<ICreative> creative, float weight) : _creative(creative), _weight(weight) {
  // The signal carries no outcome, so each one is passed on as a successful show.
  _creative->OnAdShow.Connect(this, [this] { OnAdShow(Type(), true); });
}

// `LoadAd` reports success every time, so no failed load is expected here.
void CreativeUnit::OnLoadFail() { throw NotImplementedError(); }

CreativeUntControllableFromAdMediator::CreativeUntControllableFromAdMediator(
    Ref<ICreativeControllableFromAdMediator> creative, float weight, CreativeOffers offers)
    : CreativeUnit(creative, weight), _controllable(creative), _creativeHandler(std::move(offers)) {}

void CreativeUntControllableFromAdMediator::ShowAd() {
  const std::shared_ptr<CrossPromoCreativeOffer> offer = _creativeHandler.GetRandomCrossPromo();
  // Counts as a successful show, although the creative is not touched.
  if (!offer) return OnAdShow(Type(), true);
  CreativeUnit::ShowAd();
  _controllable->SetCrossPromoOffer(offer);
}

}  // namespace ribbon
