#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace support {

// Something on the screen that answers the pointer.
struct Target {
  // The window or overlay that it is in, or else the screen.
  std::string place;
  // Of the node that handles the pointer.
  std::string name;
  engine::Rect area;  // in the world
  bool isInWindow = false;
  bool isTappable = false;
  bool isDraggable = false;
};

// From front to back, down to the first backdrop that covers the screen. One may still hide another.
std::vector<Target> TargetsOnScreen();

}  // namespace support
