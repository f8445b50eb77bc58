#include "core/utility/date_time.h"

#include <fmt/core.h>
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
    if (piece.empty() || piece.size() > 4 || piece.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    numbers.push_back(std::stoi(piece));
  }
  return numbers;
}

std::optional<chrono::sys_days> ParseDay(std::string_view text) {
  const std::size_t mark = text.find_first_of("-./");
  if (mark == std::string_view::npos) return std::nullopt;
  auto parts = Numbers(text, text[mark]);
  if (!parts || parts->size() != 3) return std::nullopt;

  auto [year, month, day] = std::tie((*parts)[0], (*parts)[1], (*parts)[2]);
  if (mark != 4) {
    std::swap(year, day);
    if (text[mark] == '/') std::swap(month, day);
  }
  if (year < 1 || month > 12 || day > 31) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  return date.ok() ? std::optional(chrono::sys_days(date)) : std::nullopt;
}

std::optional<chrono::seconds> ParseTimeOfDay(std::string_view text) {
  auto parts = Numbers(text, ':');
  if (!parts || parts->size() < 2 || parts->size() > 3) return std::nullopt;
  parts->resize(3);
  const auto [hour, minute, second] = std::tie((*parts)[0], (*parts)[1], (*parts)[2]);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

DateTime DateTime::FromMillis(double millis) {
  if (!(millis >= kMinMillis && millis <= kMaxMillis)) throw OutOfRangeError("the date is out of range");
  DateTime date;
  date._millis = std::llround(millis);
  return date;
}

DateTime DateTime::UtcNow() { return FromMillis(static_cast<double>(Clock::UnixMillis())); }

DateTime DateTime::LocalNow() {
  const DateTime utc = UtcNow();
  const std::time_t seconds = utc._millis / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  const std::size_t gap = text.find_first_of(" T");
  const auto day = ParseDay(text.substr(0, gap));
  const auto time =
      gap == std::string_view::npos ? chrono::seconds(0) : ParseTimeOfDay(Trim(text.substr(gap + 1)));
  if (!day || !time) return std::nullopt;
  return FromMillis(static_cast<double>((*day + *time).time_since_epoch().count()) * 1000);
}

std::string DateTime::ToString() const {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(_millis)};
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace ribbon
