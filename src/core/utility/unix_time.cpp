/*
 * Reads the clock in whole seconds, turns epoch milliseconds into dates and puts a length of time
 * into words.
 */
#include "core/utility/unix_time.h"

#include <fmt/core.h>
#include <cmath>

#include "core/prelude.h"
#include "engine/base/errors.h"
#include "engine/tasks/clock.h"

namespace ribbon {

std::int64_t Time::UnixTimeNow() { return Clock::UnixMillis() / 1000; }

DateTime Time::ParseUnixTimeMillis(double millis) { return DateTime::FromMillis(millis); }

bool Time::TryParseUnixTimeMillis(double millis, DateTime& date) {
  try {
    date = ParseUnixTimeMillis(millis);
    return true;
  } catch (const OutOfRangeError&) {
    date = {};
    return false;
  }
}

std::string Time::TimeSpanToString(double seconds) {
  const double hours = seconds / 3600;
  // Exactly 24 hours are "1 day", while 23.5 hours round up to "24 hours".
  const bool isInDays = hours >= 24;
  // The cast to float drops a tiny excess before rounding up: 3600.0001 seconds stay "1 hour".
  const long long count = std::llround(std::ceil(static_cast<float>(isInDays ? hours / 24 : hours)));
  return fmt::format(fmt::runtime(isInDays ? "{0} day{1}" : "{0} hour{1}"), count, count >= 2 ? "s" : "");
}

}  // namespace ribbon
