#pragma once

#include <string>
#include <vector>

#include "core/platform/platform_enum.h"
#include "core/prelude.h"
#include "core/records/ad_providers_settings.h"
#include "device/consent_settings.h"

namespace engine {
class Fields;
}

namespace ribbon {

// What differs from one deployment to the next: the keys of config/local.json.
struct DeploymentSettings {
  // Ends with "/". Any other address here may be relative to it: read those through `Resolve`.
  std::string contentServerUrl;
  std::string MainConfigURL;
  std::string AssetBundleURL;
  // The folder that holds "contest/"; the content server when empty.
  std::string contestServerUrl;
  // Signs uploads; the contest server must have the same.
  std::string contestUploadSalt;
  // Ends with "/controller/".
  std::string analyticsServerUrl;
  std::string privacyPolicyUrl;
  std::string termsOfUseUrl;

  PlatformEnum currentBuildPlatform = PlatformEnum::PlayMarket;
  std::string packageNameCrossPlatform;
  // The other apps that a desktop build takes for installed.
  std::vector<std::string> installedPackages;
  device::ConsentSettings consentStandIn;

  AdProvidersSettings adProvidersSettings;
  std::string appsFlyerDevKey;

  // The weekly contest, and with it the pets.
  bool enableContest = false;
  // Every prize pet is open without a contest.
  bool unlockContestItems = false;

  void DeclareFields(Fields& fields);

  // Takes over the keys that the file has. Throws, naming the file, when it is missing or damaged.
  void Override(const std::string& path);
  std::string Resolve(const std::string& address) const;
};

// This run's settings. They are filled in before the scene is made.
DeploymentSettings& Deployment();

}  // namespace ribbon
