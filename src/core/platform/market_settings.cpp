/*
 * Makes the run's platform object on first use. The first call picks the class by
 * `currentBuildPlatform` and keeps the object, so changing that field afterwards has no effect.
 */
#include "core/platform/market_settings.h"

#include "core/platform/store_platforms.h"

namespace ribbon {

namespace {

std::unique_ptr<Platform> MakePlatform(PlatformEnum store) {
  switch (store) {
    case PlatformEnum::Amazon: return std::make_unique<Amazon>();
    case PlatformEnum::IOS: return std::make_unique<IOS>();
    case PlatformEnum::PlayMarket: return std::make_unique<PlayMarket>();
  }
  // Reached only by a number outside the enum, since each named store returns above.
  throw ArgumentError();
}

}  // namespace

Platform& MarketSettings::Platform() {
  MarketSettings& settings = *Instance();
  if (!settings._platform) settings._platform = MakePlatform(settings.currentBuildPlatform);
  return *settings._platform;
}

}  // namespace ribbon
