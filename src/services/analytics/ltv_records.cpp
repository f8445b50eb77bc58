/*
 * Names the members of the analytics request bodies to a Fields object, one call for each member.
 * UserAction and Ad both carry a UserAppInfo as a nested field.
 */
#include "services/analytics/ltv_records.h"

#include "engine/data/fields.h"

namespace ribbon {

void UserAppInfo::DeclareFields(Fields& fields) {
  fields("userId", userId);
  fields("packageName", packageName);
  fields("storeType", storeType);
}

void ActionDetail::DeclareFields(Fields& fields) {
  fields("actionId", actionId);
  fields("isSuccessful", isSuccessful);
}

void UserAction::DeclareFields(Fields& fields) {
  fields("userAppInfo", userAppInfo);
  fields("actionType", actionType);
  fields("actionParams", actionParams);
}

void ltv::Ad::DeclareFields(Fields& fields) {
  fields("appInfo", appInfo);
  fields("adsType", adsType);
  fields("urlPlusPackageName", urlPlusPackageName);
}

void ltv::CreativeByPackageName::DeclareFields(Fields& fields) {
  fields("PackageName", PackageName);
  // Goes out as text, whereas storeType in UserAppInfo is handed over as the enum itself.
  fields("Store", Store);
  fields("isHaveFullScreen", isHaveFullScreen);
}

}  // namespace ribbon
