/*
 * Converts colours between hexadecimal text and four 8-bit channels, writing back the long
 * lower-case form, so that "#FA0" returns as "#ffaa00ff".
 */
#include "packer/picture/color.h"

#include <fmt/format.h>

#include <stdexcept>

namespace packer {

Color Color::Parse(const std::string& text) {
  std::string digits = text.starts_with('#') ? text.substr(1) : "";
  if (digits.size() == 3) digits = fmt::format("{0}{0}{1}{1}{2}{2}", digits[0], digits[1], digits[2]);
  if (digits.size() == 6) digits += "ff";
  // Text without "#" arrives here empty and fails the size test. The letters are checked because
  // std::stoi would quietly stop at a bad one.
  if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
  }
  const auto channel = [&](int n) {
    return static_cast<uint8_t>(std::stoi(digits.substr(2 * n, 2), nullptr, 16));
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Color::Text() const { return fmt::format("#{:02x}{:02x}{:02x}{:02x}", r, g, b, a); }

}  // namespace packer
