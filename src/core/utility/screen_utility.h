/*
 * Converts by the ratio of the screen's density to 160: at 320 dpi, 100 pixels are 50 units.
 */
#pragma once

#include "device/device.h"

namespace ribbon {

// Between pixels and density-independent units.
class ScreenUtility {
 public:
  static float PxToDP(float pixels) { return pixels * kReferenceDpi / device::ScreenDpi(); }
  static float DPToPx(float dp) { return device::ScreenDpi() * dp / kReferenceDpi; }

 private:
  static constexpr float kReferenceDpi = 160;
};

}  // namespace ribbon
