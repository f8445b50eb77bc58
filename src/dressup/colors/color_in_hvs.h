#pragma once

#include "core/prelude.h"
#include "engine/base/color.h"

namespace ribbon {

// Hue, value and saturation, each from 0 to 1. A grey has hue 0.
struct ColorInHVS {
  float H = 0;
  float V = 0;
  float S = 0;

  ColorInHVS(float h, float v, float s) : H(h), V(v), S(s) {}
  explicit ColorInHVS(Color color) { UpdateColor(color); }

  void UpdateColor(Color color);
  // Opaque, and not clamped.
  Color GetColorInRGB() const;
};

}  // namespace ribbon
