/*
 * Ties the build's ad keys to their names in the data, each unit adding its key to the shared ad
 * type.
 */
#include "core/records/ad_providers_settings.h"

#include "engine/data/fields.h"

namespace ribbon {

void AdProviderKeys::AdUnit::DeclareFields(Fields& fields) {
  AdConfigBase::DeclareFields(fields);
  fields("key", key);
}

void AdProviderKeys::DeclareFields(Fields& fields) {
  // An enum value here, while `AdProviderConfig` keeps text under the same name.
  fields("adProvider", adProvider);
  fields("mainKey", mainKey);
  fields("units", units);
}

void AdProvidersSettings::DeclareFields(Fields& fields) { fields("providerKeys", providerKeys); }

}  // namespace ribbon
