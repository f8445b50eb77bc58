#pragma once

#include <string>

#include "core/utility/date_time.h"

namespace ribbon {

// A notification that has been handed to the system.
struct ScheduledNotification {
  // Local time.
  DateTime date;
  std::string key;
  // What the system cancels it by.
  int id = 0;
  // Not saved.
  std::string imagePath;

  bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace ribbon
