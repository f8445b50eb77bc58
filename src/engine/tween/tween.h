#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tasks/conditional_wait.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;
class Renderer;
namespace detail {
class TweenState;
}

enum class LoopType { Restart, Yoyo };

// A handle to a change over time. The change runs from the next update on, whether or not a handle is kept,
// and takes its start value when it first runs. It ends when it completes, is killed, or its target is gone.
//
//   co_await TweenScale(node(), 1.2f, 0.3f).SetEase(Ease::OutBack);
//
// Every operation is harmless on an empty or ended handle.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  // `OutQuad` unless set. On a sequence, these three do nothing.
  Tween SetEase(Ease ease) const;
  // The `seconds` that it was made with are units (or degrees) per second instead.
  Tween SetSpeedBased() const;
  // The end value is added to the start value.
  Tween SetRelative() const;

  Tween SetDelay(float seconds) const;
  // How often it plays in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Not called when the tween is killed or the owner is gone.
  Tween OnComplete(Ref<Object> owner, std::function<void()> callback) const;

  bool IsActive() const;
  // Stops it where it is.
  void Kill() const;

  // Waits until it has ended, in whichever way.
  ConditionalWait operator co_await() const;

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> _state;
};

// Tweens that run one after another. It ends early when the target of a step is gone.
//
//   _press = Sequence::Create().Append(TweenScale(node(), 0.8f, 0.1f)).Append(TweenScale(node(), 1, 0.1f));
class Sequence : public Tween {
 public:
  // An empty handle.
  Sequence() = default;
  static Sequence Create();

  // Takes over a tween that has just been made, to run after everything so far.
  Sequence Append(const Tween& step) const;
  // The same, to run together with the step appended last.
  Sequence Join(const Tween& step) const;
  Sequence AppendInterval(float seconds) const;
  // Skipped when the owner is gone.
  Sequence AppendCallback(Ref<Object> owner, std::function<void()> callback) const;

 private:
  Sequence Add(const Tween& step, bool joinsLast) const;
};

// The `Vec2` and single-axis forms leave the other axes to whoever else moves them.
Tween TweenMove(Node& node, Vec2 end, float seconds);
Tween TweenMoveX(Node& node, float end, float seconds);
Tween TweenMoveY(Node& node, float end, float seconds);
Tween TweenLocalMove(Node& node, Vec3 end, float seconds);
Tween TweenLocalMove(Node& node, Vec2 end, float seconds);
Tween TweenLocalMoveX(Node& node, float end, float seconds);
Tween TweenLocalMoveY(Node& node, float end, float seconds);

Tween TweenScale(Node& node, Vec3 end, float seconds);
// Of x and y.
Tween TweenScale(Node& node, float end, float seconds);

// A relative turn always goes the whole way.
enum class RotateMode { ShortestWay, Beyond360 };
Tween TweenRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::ShortestWay);
Tween TweenLocalRotate(Node& node, Vec3 degrees, float seconds, RotateMode mode = RotateMode::ShortestWay);

Tween TweenFade(Renderer& renderer, float alpha, float seconds);

// Any number. The two functions are called only while the target lives.
Tween TweenFloat(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end,
                 float seconds);

// For the frame loop.
void UpdateTweens();

}  // namespace engine
