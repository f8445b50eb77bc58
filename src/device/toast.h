#pragma once

#include <string>

namespace device {

// Shows a message over the game for a while, in place of any earlier one. `height` is a fraction of the
// screen, from its bottom. Its look is the resource "device/toast"; without that, nothing is shown.
void ShowToast(const std::string& message, float height, float seconds);

}  // namespace device
