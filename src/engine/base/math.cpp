/*
 * Works out rectangles and plane transforms. A transform holds where the two axes and the origin
 * land, so products, boxes and inverses are built from those three vectors.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Rectangles that lie apart give a min beyond the max, which `IsEmpty` reports.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
  // `inner` acts first: its axes are turned and scaled but not moved, its origin is moved too.
  return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
}

Rect Affine::operator*(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // A 4 by 2 rectangle turned by 90 degrees becomes 0*4 + 1*2 = 2 wide and 4 high.
  return Rect::Around(*this * rect.Center(), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                              std::abs(x.y * size.x) + std::abs(y.y * size.y)});
}

bool Affine::IsInvertible() const { return std::isnormal(x.x * y.y - y.x * x.y); }

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = x.x * y.y - y.x * x.y;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {0, 0}};
  // The inverse's origin is still zero here, so this product applies its axes alone.
  inverse.origin = -(inverse * origin);
  return inverse;
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

float NormalizeAngle(float degrees) {
  const float angle = degrees - 360 * std::floor(degrees / 360);
  // -90 gives 270, but -1e-9 rounds to 360 itself, which must become 0.
  return angle < 360 ? angle : 0;
}

}  // namespace engine
