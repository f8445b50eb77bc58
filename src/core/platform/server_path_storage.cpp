/*
 * Works out the addresses once, at construction, by passing each configured one through `Resolve`.
 * The package name is no address and is copied as it stands.
 */
#include "core/platform/server_path_storage.h"

#include "core/settings/deployment_settings.h"

namespace ribbon {

ServerPathStorage::ServerPathStorage() {
  const DeploymentSettings& settings = Deployment();
  privacyPolicyUrl = settings.Resolve(settings.privacyPolicyUrl);
  termsOfUseUrl = settings.Resolve(settings.termsOfUseUrl);
  AssetBundleURL = settings.Resolve(settings.AssetBundleURL);
  MainConfigURL = settings.Resolve(settings.MainConfigURL);
  packageNameCrossPlatform = settings.packageNameCrossPlatform;

  const std::string contestServer = settings.Resolve(settings.contestServerUrl);
  // Joined without a separator, so the resolved server address must end with "/".
  ContestUrl = contestServer + "contest/weekly_event.php";
  ContestPicturesUrl = contestServer + "contest/pictures/";
}

}  // namespace ribbon
