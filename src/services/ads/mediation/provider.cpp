/*
 * Takes a provider from its first Initialize to the point where its units exist and its listeners
 * know. The units are built before the start is reported, so a handler finds them ready.
 */
#include "services/ads/mediation/provider.h"

#include <fmt/core.h>

#include "services/ads/coroutine_runner.h"

namespace ribbon {

void IProvider::OnInitStatusChanged(Ref<Object> owner, std::function<void(IProvider*)> handler) {
  _isInit ? handler(this) : InitStatusChanged.Connect(std::move(owner), std::move(handler));
}

void IProvider::ReportStarted() {
  _isInit = true;
  InitStatusChanged(this);
}

Provider::Provider(AdProviderInfo providerInfo, int userAge)
    : ProviderInfo(std::move(providerInfo)), UserAge(userAge) {
  if (ProviderInfo.AdUnitInfos.empty()) LogError("Don't set providers infos");
}

void Provider::CheckDefine() const {
  if (IsDefineEnabled()) return;
  throw ArgumentError(fmt::format("{0} not initialized in define", SimpleName(typeid(*this))));
}

void Provider::Initialize() {
  // The call is virtual, so the adapter's own start is repeated until the network has started.
  if (!IsInit()) CoroutineRunner::PostTimer(this, kRestartSeconds, [this] { Initialize(); });
}

void Provider::OnSdkStarted() {
  // Later reports keep the existing units, to which requests may still refer.
  if (!IsInit()) CreateAdUnits();
  ReportStarted();
}

void Provider::CreateAdUnits() {
  // Built aside, so that a throw from CreateAdUnit leaves no half-filled list.
  AdUnits units;
  for (const AdUnitInfo& info : ProviderInfo.AdUnitInfos) units.push_back(CreateAdUnit(info));
  _units = std::move(units);
}

}  // namespace ribbon
