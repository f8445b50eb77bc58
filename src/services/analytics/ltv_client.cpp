/*
 * Sends analytics reports as JSON and fetches the offers document from the same server. `Init`
 * must come first, as it stores the user and application data that the reports carry. Each report
 * hands `Report` a function that makes its body, so a failed check and a failed request end in the
 * same handler. Fetching the offers differs: its caller waits for the result and receives the
 * exception.
 */
#include "services/analytics/ltv_client.h"

#include "device/device.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/data/records.h"
#include "services/analytics/ltv_network.h"
#include "services/analytics/user_identifier.h"

namespace ribbon {
namespace {

using namespace ltv;
using OptionalText = LTVClient::OptionalText;

struct ClientState {
  // None before `Init`.
  std::optional<UserAppInfo> userAppInfo;
  // The same data as text, made once in `Init` and sent as the whole body by `OnApplicationStart`.
  std::string userAppInfoInJson;
};

// `name` is the public method being called, and serves only the error message.
const ClientState& CheckDataInitialized(const std::string& name) {
  const ClientState& state = RunState<ClientState>();
  if (state.userAppInfo) return state;
  throw NotInitializedException("LTVClient : The method Initialize must be called before calling " + name +
                                " method.");
}

void CheckAdsDataValid(AdsType adsType, const OptionalText& crossPromoUrl,
                       const OptionalText& crossPromoPackageName) {
  const bool isCrossPromo =
      adsType == AdsType::full_screen_cross_promotion || adsType == AdsType::grid_cross_promotion;
  // Tests only that both values were given; an empty string passes.
  if (isCrossPromo && !(crossPromoUrl && crossPromoPackageName)) {
    throw ArgumentError("Incomplete data for cross-promotion , from SHOR or CLICK on Cross Promo");
  }
}

std::string ConnectStringsViaPlus(const OptionalText& url, const OptionalText& packageName) {
  // "a" and "b" give "a+b", and "a" without a package name gives "a+". Without an address the
  // result is empty, even if there is a package name.
  return url && !url->empty() ? *url + "+" + packageName.value_or("") : std::string();
}

std::string AdBody(const std::string& name, AdsType adsType, const OptionalText& url,
                   const OptionalText& packageName) {
  // The checks throw from inside the body function, so `Report` logs them and the game's call
  // returns normally.
  const UserAppInfo& appInfo = *CheckDataInitialized(name).userAppInfo;
  CheckAdsDataValid(adsType, url, packageName);
  return ToJson(Ad{appInfo, adsType, ConnectStringsViaPlus(url, packageName)});
}

void CatchEx(const std::exception& error) { LogError(error.what()); }

void LogInFull(const std::exception& error) { LogError(Describe(error)); }

// The body is made before the first wait, so `makeBody` may refer to its caller's values.
Task<> Report(std::string url, std::function<std::string()> makeBody,
              void (*onFailure)(const std::exception&)) {
  try {
    // `makeBody` has to be called inside the `try` to have its exceptions logged, and must not be
    // called again after the wait, when the values it refers to may be gone.
    co_await SendPutRequest(makeBody(), ContentTypes::CONTENT_TYPE_JSON, url);
  } catch (const std::exception& error) {
    onFailure(error);
  }
}

}  // namespace

void LTVClient::Init(StoreType storeType, const std::string& packageName) {
  const UserAppInfo info{IdentifierByUniqueDevice().Identifier(),
                         packageName.empty() ? device::PackageName() : packageName, storeType};
  // Both fields are replaced together, so the text always matches the data. A second `Init`
  // overwrites the first.
  RunState<ClientState>() = {info, ToJson(info)};
}

bool LTVClient::IsInit() { return RunState<ClientState>().userAppInfo.has_value(); }

void LTVClient::OnApplicationStart() {
  const auto body = [] { return CheckDataInitialized("OnApplicationStart").userAppInfoInJson; };
  Report(PathStorage::SERVER_URL() + "ApplicationStart", body, CatchEx).Forget();
}

void LTVClient::OnShowAds(AdsType adsType, OptionalText crossPromoUrl, OptionalText crossPromoPackageName) {
  const auto body = [&] { return AdBody("OnShowAds", adsType, crossPromoUrl, crossPromoPackageName); };
  // A failure is logged twice here, first as the bare message and then as the fuller description.
  Report(PathStorage::URL_Show(), body, [](const std::exception& error) {
    CatchEx(error);
    LogInFull(error);
  }).Forget();
}

void LTVClient::OnClickAds(AdsType adsType, OptionalText crossPromoUrl, OptionalText crossPromoPackageName) {
  const auto body = [&] { return AdBody("OnClickAds", adsType, crossPromoUrl, crossPromoPackageName); };
  Report(PathStorage::URL_Click(), body, LogInFull).Forget();
}

void LTVClient::OnUserActions(UserAction& userAction) {
  // Writes into the caller's object, which keeps the data after the call. Before `Init` the value
  // is empty, and the check in the body then stops the report.
  userAction.userAppInfo = RunState<ClientState>().userAppInfo;
  const auto body = [&] {
    CheckDataInitialized("OnUserActions");
    return ToJson(userAction);
  };
  Report(PathStorage::USER_ACTION(), body, CatchEx).Forget();
}

Task<std::string> LTVClient::GetLocalCreativesListWithException(bool isHaveFullScreen) {
  try {
    const StoreType store = CheckDataInitialized("GetLocalCreativesListWithException").userAppInfo->storeType;
    // Asks by the application's own package name, even if `Init` was given another; only the store
    // comes from the stored data.
    const CreativeByPackageName request{device::PackageName(), std::string(EnumName(store)),
                                        isHaveFullScreen};
    // The wait has to happen inside the `try`, so that a failed request is logged before it goes
    // on to the caller.
    co_return co_await SendPostRequest(ToJson(request), ContentTypes::CONTENT_TYPE_JSON,
                                       PathStorage::SERVER_URL() + "GetConfigByAppName");
  } catch (const std::exception& error) {
    CatchEx(error);
    // Rethrows the original exception with its type intact.
    throw;
  }
}

}  // namespace ribbon
