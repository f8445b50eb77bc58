#pragma once

namespace ribbon {

// Documents carry the members' names.
enum class AdProvider { GoogleAdMob = 1, AppLovin = 2, Vungle = 3, CrossPromo = 4 };
enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2, FullScreenCrossPromo = 10 };

}  // namespace ribbon
