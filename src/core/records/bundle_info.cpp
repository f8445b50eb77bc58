/*
 * Names the fields of the saved download registry; renaming one would break the match with
 * registries already on devices.
 */
#include "core/records/bundle_info.h"

#include "engine/data/fields.h"

namespace ribbon {

void BundleInfo::DeclareFields(Fields& fields) {
  fields("url", url);
  fields("name", name);
  fields("version", version);
}

void BundleInfoList::DeclareFields(Fields& fields) { fields("bundleInfos", bundleInfos); }

}  // namespace ribbon
