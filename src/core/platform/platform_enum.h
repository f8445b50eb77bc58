#pragma once

namespace ribbon {

// The store and system that a build is for.
enum class PlatformEnum { Amazon = 0, IOS = 1, PlayMarket = 2 };

}  // namespace ribbon
