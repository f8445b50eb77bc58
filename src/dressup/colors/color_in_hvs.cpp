#include "dressup/colors/color_in_hvs.h"

#include <algorithm>
#include <cmath>

namespace ribbon {

void ColorInHVS::UpdateColor(Color color) {
  const auto [r, g, b, alpha] = color;
  V = std::max({r, g, b});
  const float spread = V - std::min({r, g, b});
  S = V == 0 ? 0 : spread / V;
  H = 0;
  if (S == 0) return;
  const float sector = V == r ? (g - b) / spread : V == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
  H = sector / 6 + (sector < 0 ? 1 : 0);
}

Color ColorInHVS::GetColorInRGB() const {
  const auto channel = [this](float shift) {
    const float sector = std::fmod(shift + 6 * (H - std::floor(H)), 6.f);
    return V - V * S * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace ribbon
