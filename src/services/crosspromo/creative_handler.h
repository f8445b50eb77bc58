#pragma once

#include "services/crosspromo/creative.h"
#include "services/crosspromo/cross_promo_downloader.h"
#include "services/crosspromo/offer_deck.h"

namespace ribbon {

// Deals the full-screen offers, whose pictures it starts to fetch at once.
class CreativeHandler {
 public:
  explicit CreativeHandler(CreativeOffers offers) : _deck(offers) {
    CrossPromoDownloader::LoadCrossPromoImages(offers);
  }

  // None when there are no offers.
  std::shared_ptr<CrossPromoCreativeOffer> GetRandomCrossPromo() { return _deck.Take(); }

 private:
  OfferDeck<CrossPromoCreativeOffer> _deck;
};

}  // namespace ribbon
