#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/base/signal.h"

namespace ribbon {

struct CrossPromoCreativeOffer;
using CreativeOffers = std::vector<std::shared_ptr<CrossPromoCreativeOffer>>;

// A full-screen advertisement of the game's own.
struct ICreative : virtual Object {
  // It has been shown and closed.
  Signal<> OnAdShow;

  virtual void Show() = 0;
};

struct ICreativeControllableFromAdMediator : ICreative {
  // Follows `Show`.
  virtual void SetCrossPromoOffer(std::shared_ptr<CrossPromoCreativeOffer> offer) = 0;
};

}  // namespace ribbon
