#pragma once

#include "services/ads/mediation/ad_unit.h"
#include "services/ads/mediation/providers_info_merger.h"

namespace ribbon {

using AdUnits = std::vector<std::unique_ptr<IAdUnit>>;

// A source of ad units: a network, or the game's own cross-promotion.
class IProvider : public virtual Object {
 public:
  virtual void Initialize() = 0;

  // The handler is called at once when the provider has already started.
  void OnInitStatusChanged(Ref<Object> owner, std::function<void(IProvider*)> handler);
  // A network has none until it has started.
  const AdUnits& Units() const { return _units; }
  bool IsInit() const { return _isInit; }

 protected:
  void ReportStarted();

  AdUnits _units;

 private:
  Signal<IProvider*> InitStatusChanged;
  bool _isInit = false;
};

using Providers = std::vector<std::unique_ptr<IProvider>>;
using GetCreatedProviders = std::function<const Providers&()>;

// The base of the networks' adapters.
class Provider : public IProvider {
 public:
  static constexpr float kRestartSeconds = 15;

  // Until the network has started, has `Initialize` called again after a while.
  void Initialize() override;
  // Whether this build includes the network.
  virtual bool IsDefineEnabled() const = 0;

 protected:
  Provider(AdProviderInfo providerInfo, int userAge);

  // For the adapter's constructor, since this class's cannot ask it yet.
  void CheckDefine() const;
  // A network may report its start many times; the units are built at the first.
  void OnSdkStarted();
  // Throws `OutOfRangeError` for a type that the network doesn't have.
  virtual std::unique_ptr<IAdUnit> CreateAdUnit(const AdUnitInfo& info) = 0;

  const AdProviderInfo ProviderInfo;
  const int UserAge;

 private:
  void CreateAdUnits();
};

}  // namespace ribbon
