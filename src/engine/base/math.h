#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Y points up and angles are degrees, counter-clockwise. Z is carried along but affects neither drawing nor
// hit-testing.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
};

// A transform of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const;
  // The upright box around a transformed rectangle.
  Rect operator*(const Rect& rect) const;
  bool IsInvertible() const;
  bool operator==(const Affine&) const = default;
  // Of a collapsed transform, one that sends every point to the origin.
  Affine Inverse() const;
};

float Radians(float degrees);
// The same direction as an angle from 0 up to 360.
float NormalizeAngle(float degrees);

}  // namespace engine
