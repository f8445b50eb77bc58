/*
 * Makes the tweens for a node's position, scale and rotation, a renderer's alpha and plain
 * numbers. Each is described by a TweenedProperty, a getter and setter of four floats with the
 * target that must live for them to be called. Start wraps it in a state, launches that and
 * returns the handle. The node forms go through TweenAxes, which takes the accessors from a
 * NodeVector and the axes to drive from a mask.
 */
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

using glm::vec4;

constexpr Vec3 kX{1, 0, 0};
constexpr Vec3 kY{0, 1, 0};
constexpr Vec3 kXY{1, 1, 0};
constexpr Vec3 kXYZ{1, 1, 1};

// Pointers to a matching getter and setter, so that TweenAxes can serve all five node properties.
struct NodeVector {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr NodeVector kPosition{&Node::Position, &Node::SetPosition};
constexpr NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr NodeVector kRotation{&Node::Rotation, &Node::SetRotation};
constexpr NodeVector kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

// The property's functions may hold its target by plain reference: they are called only while it lives.
Tween Start(detail::TweenedProperty property, vec4 end, float seconds) {
  auto state = std::make_shared<detail::PropertyTween>(std::move(property), end, seconds);
  detail::TweenState::Launch(state);
  return Tween(state);
}

// Drives the axes that are 1 in `axes`.
Tween TweenAxes(Node& node, NodeVector vector, Vec3 axes, Vec3 end, float seconds,
                bool takesShortestTurn = false) {
  // Axes outside the mask are 0 at the start and the end alike, so they add nothing to the
  // distance from which a speed-based tween gets its duration.
  const auto get = [&node, vector, axes] { return vec4((node.*vector.get)() * axes, 0); };
  // The other axes are read anew at each call. With kX, a value of (5, 0, 0) and a node at (2, 3,
  // 4) this sets (5, 0, 0) + (0, 3, 4) = (5, 3, 4).
  const auto set = [&node, vector, axes](vec4 value) {
    (node.*vector.set)(Vec3(value) + (node.*vector.get)() * (kXYZ - axes));
  };
  return Start({&node, get, set, takesShortestTurn}, vec4(end * axes, 0), seconds);
}

}  // namespace

Tween TweenMove(Node& node, Vec2 end, float seconds) {
  return TweenAxes(node, kPosition, kXY, Vec3(end, 0), seconds);
}

Tween TweenMoveX(Node& node, float end, float seconds) {
  // Vec3(end) fills all three axes; the mask keeps only x.
  return TweenAxes(node, kPosition, kX, Vec3(end), seconds);
}

Tween TweenMoveY(Node& node, float end, float seconds) {
  return TweenAxes(node, kPosition, kY, Vec3(end), seconds);
}

Tween TweenLocalMove(Node& node, Vec3 end, float seconds) {
  return TweenAxes(node, kLocalPosition, kXYZ, end, seconds);
}

Tween TweenLocalMove(Node& node, Vec2 end, float seconds) {
  return TweenAxes(node, kLocalPosition, kXY, Vec3(end, 0), seconds);
}

Tween TweenLocalMoveX(Node& node, float end, float seconds) {
  return TweenAxes(node, kLocalPosition, kX, Vec3(end), seconds);
}

Tween TweenLocalMoveY(Node& node, float end, float seconds) {
  return TweenAxes(node, kLocalPosition, kY, Vec3(end), seconds);
}

Tween TweenScale(Node& node, Vec3 end, float seconds) { return TweenAxes(node, kScale, kXYZ, end, seconds); }

Tween TweenScale(Node& node, float end, float seconds) {
  return TweenAxes(node, kScale, kXY, Vec3(end), seconds);
}

Tween TweenRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode) {
  // From 350 to 10 degrees, the shortest way starts at -10 and turns by 20; Beyond360 goes back
  // through all 340.
  return TweenAxes(node, kRotation, kXYZ, degrees, seconds, mode == RotateMode::ShortestWay);
}

Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode) {
  return TweenAxes(node, kLocalRotation, kXYZ, degrees, seconds, mode == RotateMode::ShortestWay);
}

Tween TweenFade(Renderer& renderer, float alpha, float seconds) {
  return TweenFloat(
      &renderer, [&renderer] { return renderer.GetColor().a; },
      [&renderer](float value) { renderer.SetAlpha(value); }, alpha, seconds);
}

Tween TweenFloat(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds) {
  // The number travels in x, and the other three stay 0.
  return Start({std::move(target), [get = std::move(get)] { return vec4(get(), 0, 0, 0); },
                [set = std::move(set)](vec4 value) { set(value.x); }},
               vec4(end, 0, 0, 0), seconds);
}

}  // namespace engine
