/*
 * Hands the Android stores' toasts, package queries and Play Market's offers to the device-support
 * plug-in.
 */
#include "core/platform/store_platforms.h"

#include "device/device_support.h"

namespace ribbon {

void AndroidPlatform::ShowToast(const std::string& message) {
  // The flags combine to 48 | 1 = 49: at the top, centred sideways.
  device::DeviceSupport::showToast(message, TOP | CENTER_HORIZONTAL, LONG);
}

bool AndroidPlatform::IsPackageInstalled(const std::string& packageName) const {
  return device::DeviceSupport::isPackageInstalled(packageName);
}

void PlayMarket::LaunchOrInstallPackage(const PromotedApp& offer) {
  // Replaces the browser fallback, so the offer's `URL` is not used here.
  device::DeviceSupport::launchOrInstall(offer.PackageName, offer.Payload);
}

}  // namespace ribbon
