#pragma once

#include <functional>

#include "core/entities/singletons.h"
#include "engine/base/signal.h"

namespace ribbon {

enum class LocationProviderState { UNDEFINED = -1, STARTING = 0, READY = 1, DISABLED = 2, ERROR = 3 };

struct Location {
  float latitude = 0;
  float longitude = 0;
  float altitude = 0;
  float horizontalAccuracy = 0;
  float verticalAccuracy = 0;
  double timestamp = 0;
};

// The device's place on the globe, for region tests. The game never asks the device for it, so the provider
// settles as `DISABLED`.
class LocationProvider : public AbstractMonoSingleton<LocationProvider> {
 public:
  using ProviderReady = std::function<void(LocationProviderState, Location)>;

  static bool Enabled() { return Instance()->_state == LocationProviderState::READY; }
  static Location LocationInfo() { return Instance()->_locationInfo; }

  // Once the provider has settled, adding a handler calls all of them at once.
  static void OnProviderReady(Ref<Object> owner, ProviderReady handler);
  static void RemoveOnProviderReady(const Ref<Object>& owner);

 protected:
  void Start() override;

 private:
  bool IsReady() const;
  void InitService() { _state = LocationProviderState::DISABLED; }

  LocationProviderState _state = LocationProviderState::UNDEFINED;
  Signal<LocationProviderState, Location> _onProviderReady;
  Location _locationInfo;
};

}  // namespace ribbon
