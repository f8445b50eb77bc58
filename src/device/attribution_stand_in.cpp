#include "device/attribution_stand_in.h"

#include "device/device.h"
#include "engine/base/run_state.h"

namespace device {

AttributionService& AttributionService::Current() { return AttributionStandIn::Current(); }

AttributionStandIn& AttributionStandIn::Current() { return engine::RunState<AttributionStandIn>(); }

std::string AttributionStandIn::DeviceId() const { return "attribution-" + device::DeviceId(); }

}  // namespace device
