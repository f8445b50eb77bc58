/*
 * Tests whether a world point lies in a collider. The base class takes the point into the node's
 * space and then relative to the offset, so each shape's Contains works about its own centre.
 */
#include "engine/input/colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/scene/node.h"

namespace engine {

bool Collider2D::OverlapPoint(Vec2 point) const {
  const Affine& toWorld = node().LocalToWorld();
  return IsActiveAndEnabled() && toWorld.IsInvertible() && Contains(toWorld.Inverse() * point - _offset);
}

Rect Collider2D::Bounds() const { return node().LocalToWorld() * Rect::Around(_offset, Extent()); }

void Collider2D::DeclareFields(Fields& fields) {
  fields("offset", _offset);
  fields("raycastTarget", _raycastTarget);
}

bool BoxCollider2D::Contains(Vec2 point) const { return Rect::Around({}, _size).Contains(point); }

void BoxCollider2D::DeclareFields(Fields& fields) {
  Collider2D::DeclareFields(fields);
  fields("size", _size);
}

// Measures how far the point lies beyond the inner spine. A size of 2 by 6 gives radius 1 and
// spine (0, 2), so (0.9, 2.9) is 1.27 away and outside.
bool CapsuleCollider2D::Contains(Vec2 point) const {
  const float radius = std::min(Size().x, Size().y) / 2;
  const Vec2 spine = Size() / 2.f - radius;
  return std::hypot(std::max(std::abs(point.x) - spine.x, 0.f), std::max(std::abs(point.y) - spine.y, 0.f)) <=
         radius;
}

bool CircleCollider2D::Contains(Vec2 point) const { return std::hypot(point.x, point.y) <= _radius; }

void CircleCollider2D::DeclareFields(Fields& fields) {
  Collider2D::DeclareFields(fields);
  fields("radius", _radius);
}

}  // namespace engine
