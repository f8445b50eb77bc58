#include "device/device_support.h"

#include <fmt/core.h>

#include <algorithm>

#include "device/device.h"
#include "device/toast.h"
#include "engine/base/log.h"

namespace device::DeviceSupport {

void showToast(const std::string& message, int gravity, int length) {
  constexpr int kVerticalBits = 0x70, kTop = 48, kMiddle = 16;
  const int vertical = gravity & kVerticalBits;
  // At the top it keeps clear of the row of buttons, and of the head of a doll standing beneath them.
  const float height = vertical == kTop ? 0.855f : vertical == kMiddle ? 0.5f : 0.12f;
  engine::Log("Toast: " + message);
  ShowToast(message, height, length == 0 ? 2.f : 3.5f);
}

bool isPackageInstalled(const std::string& packageName) {
  return std::ranges::count(CurrentOptions().installedPackages, packageName) > 0;
}

void launchOrInstall(const std::string& packageName, const std::string& payload) {
  engine::Log(fmt::format("{} {}{}",
                          isPackageInstalled(packageName) ? "Launching" : "Opening the store page of",
                          packageName, payload.empty() ? "" : " with " + payload));
}

}  // namespace device::DeviceSupport
