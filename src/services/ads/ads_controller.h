#pragma once

#include "core/entities/singletons.h"

namespace ribbon {

// Where the game meets the ad mediation.
class AdsController : public AbstractMonoSingleton<AdsController> {
 public:
  void OnOpenDressUpScene() {}
  void OnOpenContest() {}
  Task<> TryShowInterstitialAdd() { return {}; }
};

}  // namespace ribbon
