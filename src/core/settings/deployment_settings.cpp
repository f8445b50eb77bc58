/*
 * Fills in the settings of one deployment and completes addresses with them. DeclareFields ties
 * the keys to the members, Override lays a file over what is already set, and Resolve reads the
 * result, so an override has to come before the addresses are resolved.
 */
#include "core/settings/deployment_settings.h"

#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/data/records.h"

namespace ribbon {

void DeploymentSettings::DeclareFields(Fields& fields) {
  fields("contentServerUrl", contentServerUrl);
  fields("MainConfigURL", MainConfigURL);
  fields("AssetBundleURL", AssetBundleURL);
  fields("contestServerUrl", contestServerUrl);
  fields("contestUploadSalt", contestUploadSalt);
  fields("analyticsServerUrl", analyticsServerUrl);
  fields("privacyPolicyUrl", privacyPolicyUrl);
  fields("termsOfUseUrl", termsOfUseUrl);

  fields("currentBuildPlatform", currentBuildPlatform);
  fields("packageNameCrossPlatform", packageNameCrossPlatform);
  fields("installedPackages", installedPackages);

  fields("enableContest", enableContest);
  fields("unlockContestItems", unlockContestItems);
  fields("consentStandIn", consentStandIn);
  fields("adProvidersSettings", adProvidersSettings);
  fields("appsFlyerDevKey", appsFlyerDevKey);
}

void DeploymentSettings::Override(const std::string& path) { ReadJsonInto(*this, ReadFile(path), path); }

// Nothing is put between the server and a relative address. An empty address gives the server's
// own, and one with "://" anywhere in it comes back unchanged.
std::string DeploymentSettings::Resolve(const std::string& address) const {
  return address.find("://") == std::string::npos ? contentServerUrl + address : address;
}

DeploymentSettings& Deployment() { return RunState<DeploymentSettings>(); }

}  // namespace ribbon
