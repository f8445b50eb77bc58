#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ribbon {

// What a wall clock and its calendar read, in no particular time zone. The years are 1 to 9999.
class DateTime {
 public:
  static constexpr std::int64_t kMinMillis = -62'135'596'800'000;
  static constexpr std::int64_t kMaxMillis = 253'402'300'799'999;

  // The earliest date.
  DateTime() = default;
  // Counted from 1970-01-01 00:00 on the same clock. Throws `OutOfRangeError` outside the years.
  static DateTime FromMillis(double millis);
  static DateTime UtcNow();
  static DateTime LocalNow();
  // "2025-03-09" (or "2025/03/09", "09.03.2025", "03/09/2025"), then maybe a blank or "T" and "14:05" or
  // "14:05:30.5". One that ends in a zone, "Z" or "+02:00", becomes local time. The locale plays no part.
  static std::optional<DateTime> Parse(std::string_view text);

  DateTime AddSeconds(double seconds) const {
    return FromMillis(static_cast<double>(_millis) + seconds * 1000);
  }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(_millis - earlier._millis) / 1000;
  }
  // What UTC reads when the device's clock reads this.
  DateTime LocalToUtc() const;
  // "2025-03-09 14:05:30".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _millis = kMinMillis;
};

}  // namespace ribbon
