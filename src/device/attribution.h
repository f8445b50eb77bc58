#pragma once

#include <string>

namespace device {

// The service that finds out which advertisement led to this installation.
class AttributionService {
 public:
  static AttributionService& Current();

  virtual ~AttributionService() = default;
  virtual void Init(const std::string& developerKey, const std::string& applicationId) = 0;
  // The service's own name for this device.
  virtual std::string DeviceId() const = 0;
  virtual void SetDebugLogging(bool isOn) = 0;
  // Whether it reads the consent kept under the IAB Transparency and Consent Framework.
  virtual void EnableTcfDataCollection(bool isOn) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start() = 0;
};

}  // namespace device
