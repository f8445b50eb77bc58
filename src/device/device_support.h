#pragma once

#include <string>

// The desktop's stand-in for the Android plug-in com.quillfenn.utility.devicesupport.DeviceSupport.
namespace device::DeviceSupport {

// Draws the message over the game, in place of any earlier one. The numbers are Android's: gravity 48 is the
// top, 16 the middle and anything else the bottom, always centred; length 0 is 2 s and 1 is 3.5 s.
void showToast(const std::string& message, int gravity, int length);
// By `Options::installedPackages`.
bool isPackageInstalled(const std::string& packageName);
// There is no other app to start here, so this is logged.
void launchOrInstall(const std::string& packageName, const std::string& payload = {});

}  // namespace device::DeviceSupport
