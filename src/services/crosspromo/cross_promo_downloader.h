#pragma once

#include "engine/tasks/task.h"
#include "services/crosspromo/cross_promo_offers.h"

namespace engine {
class Sprite;
}

namespace ribbon {

// The offers' pictures are kept as files, and are in memory only while they are shown.
class CrossPromoDownloader {
 public:
  static void LoadCrossPromoImages(const auto& offers) {
    for (const auto& offer : offers) LoadCrossPromoImage(offer).Forget();
  }
  // Brings the picture into the cache, unless it is there. An address that the cache refuses is a failure
  // like any other.
  static Task<> LoadCrossPromoImage(std::shared_ptr<PromotedOffer> offer);
  // Waits until the picture's download has ended. Null when that left nothing readable.
  static Task<std::shared_ptr<Sprite>> ReadPicture(std::shared_ptr<PromotedOffer> offer);
};

}  // namespace ribbon
