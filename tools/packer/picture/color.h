#pragma once

#include <cstdint>
#include <string>

namespace packer {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  // Reads "#rgb", "#rrggbb" or "#rrggbbaa", and throws on anything else.
  static Color Parse(const std::string& text);

  // "#rrggbbaa"
  std::string Text() const;

  bool operator==(const Color&) const = default;
};

}  // namespace packer
