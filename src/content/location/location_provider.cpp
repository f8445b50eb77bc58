#include "content/location/location_provider.h"

namespace ribbon {

void LocationProvider::OnProviderReady(Ref<Object> owner, ProviderReady handler) {
  LocationProvider& provider = *Instance();
  provider._onProviderReady.Connect(std::move(owner), std::move(handler));
  if (provider.IsReady()) provider._onProviderReady(provider._state, provider._locationInfo);
}

void LocationProvider::RemoveOnProviderReady(const Ref<Object>& owner) {
  Instance()->_onProviderReady.Disconnect(owner);
}

void LocationProvider::Start() {
  InitService();
  _onProviderReady(_state, _locationInfo);
}

bool LocationProvider::IsReady() const {
  return _state != LocationProviderState::UNDEFINED && _state != LocationProviderState::STARTING;
}

}  // namespace ribbon
