#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace engine {
class Fields;
}

// The bodies of the analytics requests. The server relies on the names and their order.
namespace ribbon {

enum class StoreType { None = 0, Amazon = 1, GooglePlay = 2, AppStore = 3 };

enum class AdsType {
  interstitial = 0,
  rewarded = 1,
  interstitial_rewarded = 2,
  full_screen_cross_promotion = 3,
  grid_cross_promotion = 4,
  banner = 5,
};

struct UserAppInfo {
  std::string userId;
  std::string packageName;
  StoreType storeType = StoreType::None;

  void DeclareFields(Fields& fields);
};

struct ActionDetail {
  std::string actionId;
  bool isSuccessful = false;

  void DeclareFields(Fields& fields);
};

struct UserAction {
  UserAction(std::string actionType, std::string actionId, bool isSuccess)
      : actionType(std::move(actionType)), actionParams{std::move(actionId), isSuccess} {}

  // Filled in by the client.
  std::optional<UserAppInfo> userAppInfo;
  std::string actionType;
  ActionDetail actionParams;

  void DeclareFields(Fields& fields);
};

namespace ltv {

struct Ad {
  UserAppInfo appInfo;
  AdsType adsType = AdsType::interstitial;
  std::string urlPlusPackageName;

  void DeclareFields(Fields& fields);
};

struct CreativeByPackageName {
  std::string PackageName;
  // The name of a `StoreType`.
  std::string Store;
  bool isHaveFullScreen = false;

  void DeclareFields(Fields& fields);
};

}  // namespace ltv
}  // namespace ribbon
