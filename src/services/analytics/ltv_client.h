#pragma once

#include "engine/tasks/task.h"
#include "services/analytics/ltv_records.h"

namespace ribbon {

struct NotInitializedException : Error {
  using Error::Error;
};

// Reports to the lifetime-value analytics server. A report returns at once, is never retried, and logs its
// own failure, such as being made before `Init`.
class LTVClient {
 public:
  using OptionalText = std::optional<std::string>;

  // Without a package name, the application's own is reported.
  static void Init(StoreType storeType, const std::string& packageName = {});
  static bool IsInit();

  static void OnApplicationStart();
  // The two kinds of cross-promotion need the offer's picture address and package name.
  static void OnShowAds(AdsType adsType, OptionalText crossPromoUrl = {},
                        OptionalText crossPromoPackageName = {});
  static void OnClickAds(AdsType adsType, OptionalText crossPromoUrl = {},
                         OptionalText crossPromoPackageName = {});
  static void OnUserActions(UserAction& userAction);
  static void OnUserActions(UserAction&& userAction) { OnUserActions(userAction); }

  // The text of the offers document. A failure is logged and thrown.
  static Task<std::string> GetLocalCreativesListWithException(bool isHaveFullScreen);
};

}  // namespace ribbon
