#include "device/device_support.h"

#include <fmt/core.h>

#include <algorithm>

#include "device/device.h"
#include "engine/base/log.h"

namespace device::DeviceSupport {

void showToast(const std::string& message, int, int) { engine::Log("Toast: " + message); }

bool isPackageInstalled(const std::string& packageName) {
  return std::ranges::count(CurrentOptions().installedPackages, packageName) > 0;
}

void launchOrInstall(const std::string& packageName, const std::string& payload) {
  engine::Log(fmt::format("{} {}{}",
                          isPackageInstalled(packageName) ? "Launching" : "Opening the store page of",
                          packageName, payload.empty() ? "" : " with " + payload));
}

}  // namespace device::DeviceSupport
