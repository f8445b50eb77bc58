#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Straight (not premultiplied) channels from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
