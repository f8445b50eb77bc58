#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// An area in its node's space. While enabled it catches the pointer.
//
// Fields: offset; raycastTarget (true; false for an area that is only asked about).
class Collider2D : public Component {
 public:
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }
  bool RaycastTarget() const { return _raycastTarget; }

  // In the world. A disabled collider contains nothing.
  bool OverlapPoint(Vec2 point) const;
  Rect Bounds() const;

  void DeclareFields(Fields& fields) override;

 private:
  // Both about the area's centre.
  virtual Vec2 Extent() const = 0;
  virtual bool Contains(Vec2 point) const = 0;

  Vec2 _offset;
  bool _raycastTarget = true;
};

// Fields: size.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }

  void DeclareFields(Fields& fields) override;

 private:
  Vec2 Extent() const override { return _size; }
  bool Contains(Vec2 point) const override;

  Vec2 _size{1, 1};
};

// A box whose two shorter sides are half circles.
class CapsuleCollider2D final : public BoxCollider2D {
  bool Contains(Vec2 point) const override;
};

// Fields: radius.
class CircleCollider2D final : public Collider2D {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  Vec2 Extent() const override { return Vec2(2 * _radius); }
  bool Contains(Vec2 point) const override;

  float _radius = 0.5f;
};

}  // namespace engine
