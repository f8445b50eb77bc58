#pragma once

#include "device/attribution.h"

namespace device {

// The desktop's attribution service remembers what it was told, and sends nothing anywhere.
struct AttributionStandIn final : AttributionService {
  static AttributionStandIn& Current();

  void Init(const std::string& key, const std::string&) override { developerKey = key; }
  std::string DeviceId() const override;
  void SetDebugLogging(bool isOn) override { logsForDebugging = isOn; }
  void EnableTcfDataCollection(bool isOn) override { collectsTcfData = isOn; }
  void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
  void Start() override { ++starts; }

  std::string developerKey;
  std::string customerUserId;
  bool logsForDebugging = true;
  bool collectsTcfData = false;
  int starts = 0;
};

}  // namespace device
