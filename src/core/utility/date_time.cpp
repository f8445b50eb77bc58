/*
 * Keeps a clock reading as one count of milliseconds since 1970 and converts it to and from text,
 * UTC and the device's zone. Parse cuts its text into day, time of day and zone, and hands each to
 * a helper that returns none when its piece is malformed. The results then pass through
 * FromMillis, which alone checks the range. LocalOffset wants a moment in UTC, so a local reading
 * must be turned back before its offset is known.
 */
#include "core/utility/date_time.h"

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <tuple>

#include "core/prelude.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/tasks/clock.h"

namespace ribbon {

namespace {

namespace chrono = std::chrono;

// None unless every piece is one to four digits.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, {&separator, 1}, EmptyPieces::Keep)) {
    // Four digits at most also keep std::stoi from overflowing.
    if (piece.empty() || piece.size() > 4 || piece.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    numbers.push_back(std::stoi(piece));
  }
  return numbers;
}

// The first separator must serve throughout, and its place tells the order: at index 4 the year
// leads, otherwise it comes last.
std::optional<chrono::sys_days> ParseDay(std::string_view text) {
  const std::size_t mark = text.find_first_of("-./");
  if (mark == std::string_view::npos) return std::nullopt;
  auto parts = Numbers(text, text[mark]);
  if (!parts || parts->size() != 3) return std::nullopt;

  // These names are references into `parts`, so the swaps below reorder the numbers themselves.
  auto [year, month, day] = std::tie((*parts)[0], (*parts)[1], (*parts)[2]);
  if (mark != 4) {
    // "09.03.2025" is read as 9, 3, 2025 and becomes 2025, 3, 9. With slashes the month leads, so
    // "03/09/2025" needs the second swap to give the same day.
    std::swap(year, day);
    if (text[mark] == '/') std::swap(month, day);
  }
  // Large numbers are refused before they reach the chrono types, which hold a month and a day in
  // very few bits. A zero, or a day such as 31 April, is left to `ok()`.
  if (year < 1 || month > 12 || day > 31) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  return date.ok() ? std::optional(chrono::sys_days(date)) : std::nullopt;
}

std::optional<chrono::seconds> ParseTimeOfDay(std::string_view text) {
  // A fraction of a second is dropped.
  if (const std::size_t last = text.find_last_not_of("0123456789"); last != text.npos && text[last] == '.')
    text = text.substr(0, last);
  auto parts = Numbers(text, ':');
  if (!parts || parts->size() < 2 || parts->size() > 3) return std::nullopt;
  // Missing seconds become 0.
  parts->resize(3);
  const auto [hour, minute, second] = std::tie((*parts)[0], (*parts)[1], (*parts)[2]);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

// "Z", "+02:00" or "-05:30": how far a zone is ahead of UTC.
std::optional<chrono::seconds> ParseZone(std::string_view text) {
  if (text == "Z") return chrono::seconds(0);
  // Hours and minutes are both required, with a colon: "+02" and "+0200" are refused.
  const std::optional<chrono::seconds> distance = ParseTimeOfDay(text.substr(1));
  if (!distance || text.front() == 'Z') return std::nullopt;
  return text.front() == '-' ? -*distance : *distance;
}

// How many seconds the device's clock is ahead of UTC at that moment.
long LocalOffset(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_gmtoff;
}

}  // namespace

DateTime DateTime::FromMillis(double millis) {
  // Written as a negation so that NaN, which fails both comparisons, throws too.
  if (!(millis >= kMinMillis && millis <= kMaxMillis)) throw OutOfRangeError("the date is out of range");
  DateTime date;
  date._millis = std::llround(millis);
  return date;
}

DateTime DateTime::UtcNow() { return FromMillis(static_cast<double>(Clock::UnixMillis())); }

DateTime DateTime::LocalNow() {
  const DateTime utc = UtcNow();
  return utc.AddSeconds(static_cast<double>(LocalOffset(utc._millis / 1000)));
}

DateTime DateTime::LocalToUtc() const {
  // The offset belongs to the moment that is sought, so a first guess finds that moment.
  const std::int64_t local = _millis / 1000;
  // Say the zone goes from +1 to +2 hours at 01:00 UTC. Local 01:30 taken as UTC gives +2, so the
  // guess is 23:30 the day before, where +1 holds, and the answer is 00:30.
  const std::int64_t offset = LocalOffset(local - LocalOffset(local));
  return FromMillis(static_cast<double>(std::clamp(_millis - offset * 1000, kMinMillis, kMaxMillis)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const std::size_t gap = text.find_first_of(" T");
  const auto day = ParseDay(text.substr(0, gap));
  const std::string_view clock = gap == text.npos ? "0:00" : text.substr(gap + 1);
  // Sought only after the gap, because the hyphens of the date would match as well.
  const std::size_t zoneMark = clock.find_first_of("Z+-");
  const auto time = ParseTimeOfDay(Trim(clock.substr(0, zoneMark)));
  if (!day || !time) return std::nullopt;

  std::int64_t seconds = (*day + *time).time_since_epoch().count();
  if (zoneMark != clock.npos) {
    const auto zone = ParseZone(clock.substr(zoneMark));
    if (!zone) return std::nullopt;
    // The zone comes off first: 14:05+02:00 is 12:05 UTC, and the device's offset is looked up for
    // that moment.
    seconds -= zone->count();
    seconds += LocalOffset(seconds);
  }
  // A zone can push the first and the last day out of the range.
  return FromMillis(static_cast<double>(std::clamp(seconds * 1000, kMinMillis, kMaxMillis)));
}

std::string DateTime::ToString() const {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(_millis)};
  // Rounds down, also before 1970: -1 ms belongs to 1969-12-31, which leaves a time of day of
  // 23:59:59.999 and not a negative one.
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace ribbon
