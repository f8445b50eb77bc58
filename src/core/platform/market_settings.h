#pragma once

#include "core/entities/singletons.h"
#include "core/platform/platform.h"
#include "core/settings/deployment_settings.h"

namespace ribbon {

// Names the build's store: `MarketSettings::Platform().ShowToast(...)`.
class MarketSettings : public AbstractMonoSingleton<MarketSettings> {
 public:
  // The run's one platform object, made at the first call.
  static ribbon::Platform& Platform();

  PlatformEnum currentBuildPlatform = Deployment().currentBuildPlatform;

 private:
  std::unique_ptr<ribbon::Platform> _platform;
};

}  // namespace ribbon
