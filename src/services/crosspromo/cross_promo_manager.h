#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/services_events.h"
#include "services/crosspromo/cross_promo_offers.h"
#include "services/crosspromo/offer_deck.h"

namespace ribbon {

// Puts one cross-promotion cell after every so many thumbnails, counting all the lists of a run as one, and
// deals the cells their offers. It disables itself when the server switches cross-promotion off.
class CrossPromoManager : public Subscribed<>, public ICrossPromoManager {
 public:
  int GetCrossPromoCount(int frameListCount) override;
  void AddCrossPromoFrames(const std::vector<Ref<PreviewFrameForCrossPromo>>& listFrames) override;
  void SetNewOffer(Ref<PreviewFrameForCrossPromo> previewFrameForCrossPromo, bool isAfterClick) override;
  void DestroyAllCrossPromo() override { KeepOnly(0); }
  void SetConfig(std::shared_ptr<CrossPromoOffersConfig> config) override;
  std::shared_ptr<CrossPromoOffer> GetGridRandomCrossPromo() override { return _gridRandomizedOffers.Take(); }

 private:
  void KeepOnly(std::size_t count);

  OfferDeck<CrossPromoOffer> _gridRandomizedOffers;
  std::vector<Ref<PreviewFrameForCrossPromo>> _frames;
  int _frequency = 0;
  // The number of items in the list now shown.
  int _lastPreviewCount = 0;
  // Items shown since the last cell, in earlier lists.
  int _meetInPreviewsCategoryAfterLastCrossPromo = 0;
};

}  // namespace ribbon
