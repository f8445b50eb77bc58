#pragma once

#include <memory>

#include "core/collections/weighted_random_list.h"

namespace ribbon {

// Offers drawn ahead by weight, and then dealt by weight until the deck runs out.
template <class Offer>
class OfferDeck {
 public:
  using Card = std::shared_ptr<Offer>;

  OfferDeck() = default;
  explicit OfferDeck(std::vector<Card> offers) : _offers(std::move(offers)) { GetRandomizedOffers(); }

  bool HasOffers() const { return !_offers.empty(); }

  // None when no offer was valid at the last refill.
  Card Take() {
    const Card card = _randomList.GetRandom();
    if (card) _randomList.erase(std::ranges::find(_randomList, card));
    if (_randomList.empty()) GetRandomizedOffers();
    return card;
  }

 private:
  static constexpr int kMaxRedraws = 20;

  void GetRandomizedOffers() {
    WeightedRandomList<Card> valid;
    std::ranges::copy_if(_offers, std::back_inserter(valid),
                         [](const Card& card) { return card->IsValid(); });
    const std::size_t count = valid.size() < 2 ? valid.size() : _offers.size();
    while (_randomList.size() < count) {
      Card card = valid.GetRandom();
      for (int i = 0; i < kMaxRedraws && !_randomList.empty() && card->Name == _randomList.back()->Name;
           ++i) {
        card = valid.GetRandom();
      }
      _randomList.push_back(card);
    }
  }

  std::vector<Card> _offers;
  WeightedRandomList<Card> _randomList;
};

}  // namespace ribbon
