/*
 * Sets up the attribution service and starts it last, once debug logging is off, TCF data
 * collection is on and the service's own device id serves as the customer id.
 */
#include "services/ads/apps_flyer_controller.h"

#include "core/settings/deployment_settings.h"
#include "device/attribution.h"

namespace ribbon {

void AppsFlyerController::Init() {
  device::AttributionService& service = device::AttributionService::Current();
  service.Init(Deployment().appsFlyerDevKey, "");
  const std::string id = service.DeviceId();
  service.SetDebugLogging(false);
  service.EnableTcfDataCollection(true);
  service.SetCustomerUserId(id);
  service.Start();
}

}  // namespace ribbon
