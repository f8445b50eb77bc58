/*
 * Works out where a node lies in the world from its stored offset, angles, scale, size and
 * anchors. Setters store a value and mark the node and its descendants stale; LocalToWorld and
 * LocalRect recompute on demand through RefreshPlacement, which refreshes the parents on the way.
 * A fresh node therefore never hangs below a stale one, which InvalidatePlacement relies on.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

// How much of a picture's width is left after a turn about its upright axis; negative when mirrored.
float Foreshortening(float degrees) { return degrees == 0 ? 1 : std::cos(Radians(degrees)); }

bool IsMirrored(Vec3 rotation) { return Foreshortening(rotation.y) < 0; }

}  // namespace

Vec3 Node::LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }

// The stored position counts from the anchor point, so that is taken off here, and a later anchor
// change moves the node.
void Node::SetLocalPosition(Vec3 position) {
  _position = position - Vec3(AnchorPoint(), 0);
  InvalidatePlacement();
}

void Node::SetLocalRotation(Vec3 degrees) {
  _rotation = degrees;
  InvalidatePlacement();
}

void Node::SetLocalScale(Vec3 scale) {
  _scale = scale;
  InvalidatePlacement();
}

Vec3 Node::Position() const {
  float z = 0;
  for (const Node* node = this; node; node = node->_parent) z += node->_position.z;
  return {LocalToWorld().origin, z};
}

void Node::SetPosition(Vec3 position) {
  if (!_parent) return SetLocalPosition(position);
  // The affine is flat, so depth goes apart: Position sums z along the parents, and the parent's
  // sum is subtracted here.
  SetLocalPosition(
      Vec3(_parent->LocalToWorld().Inverse() * Vec2(position), position.z - _parent->Position().z));
}

// Seen through a mirror, the parent's angle runs the other way.
Vec3 Node::Rotation() const {
  const Vec3 outer = _parent ? _parent->Rotation() : Vec3();
  const float angle = _rotation.z + (IsMirrored(_rotation) ? -outer.z : outer.z);
  return {_rotation.x, IsMirrored(outer) != IsMirrored(_rotation) ? 180 : 0, NormalizeAngle(angle)};
}

void Node::SetRotation(Vec3 degrees) {
  const Vec3 outer = _parent ? _parent->Rotation() : Vec3();
  // Undoes Rotation. Under a mirrored parent turned by 30, a wanted unmirrored z of 50 is stored
  // as y 180 and z 50 + 30 = 80, which Rotation reads back as 80 - 30.
  if (IsMirrored(outer)) degrees.y = NormalizeAngle(degrees.y + 180);
  degrees.z -= IsMirrored(degrees) ? -outer.z : outer.z;
  SetLocalRotation(degrees);
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

const Affine& Node::LocalToWorld() const {
  RefreshPlacement();
  return _localToWorld;
}

Rect Node::LocalRect() const {
  RefreshPlacement();
  return _rect;
}

void Node::SetSize(Vec2 size) {
  _size = size;
  InvalidatePlacement();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  InvalidatePlacement();
}

void Node::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  InvalidatePlacement();
}

void Node::SetAnchoredPosition(Vec2 position) {
  _position = Vec3(position, _position.z);
  InvalidatePlacement();
}

Vec2 Node::AnchorPoint() const {
  if (!_parent) return {};
  const Rect outer = _parent->LocalRect();
  // With a parent from -100 to 100, anchors 0.5 and 1 and pivot 0.5, this is -100 + 200 * 0.75 =
  // 50.
  return outer.min + outer.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Node::RefreshPlacement() const {
  if (!_isPlacementStale) return;
  const Vec2 size = _size + (_parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2());
  _rect = {-size * _pivot, size * (1.f - _pivot)};

  const Vec2 turn(Foreshortening(_rotation.y), Foreshortening(_rotation.x));
  Affine local = Affine::Of(Vec2(LocalPosition()), _rotation.z, Vec2(_scale));
  // Applied after the turn about z, so the shrinking follows the parent's axes, not the node's
  // own.
  local.x *= turn;
  local.y *= turn;
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  _isPlacementStale = false;
}

// Beneath a stale node everything is stale already.
void Node::InvalidatePlacement() {
  if (std::exchange(_isPlacementStale, true)) return;
  for (const auto& child : _children) child->InvalidatePlacement();
}

}  // namespace engine
