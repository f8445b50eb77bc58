#pragma once

#include <cstdint>
#include <string>

#include "core/utility/date_time.h"

namespace ribbon {

class Time {
 public:
  // Whole seconds since 1970-01-01 00:00 UTC.
  static std::int64_t UnixTimeNow();
  // In UTC. Throws `OutOfRangeError` outside the range of dates.
  static DateTime ParseUnixTimeMillis(double millis);
  // On failure the date is the earliest one.
  static bool TryParseUnixTimeMillis(double millis, DateTime& date);
  // Rounded up: "1 hour", "24 hours", "2 days".
  static std::string TimeSpanToString(double seconds);
};

}  // namespace ribbon
