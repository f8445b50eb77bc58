#pragma once

#include "device/device.h"

namespace device {

// Where the running program's file lies.
std::string ProgramFolder();

// This machine's language and browser, the content beside the program, and the user's data folder unless
// another is given. The caller adds the settings and, once there is a window, `DisplayDpi`.
Options DesktopOptions(const std::string& dataFolder = {});

// Of the first display; 160 when it is unknown.
float DisplayDpi();

}  // namespace device
