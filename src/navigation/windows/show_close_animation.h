#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "navigation/windows/two_axis_animation_curve.h"

namespace ribbon {

// A window whose panel slides, turns or grows along curves. Either callback may be empty.
class IHaveShowCloseAnimation : public virtual Object {
 public:
  using Callback = std::function<void()>;

  virtual void ShowAnimation(Callback onBeforeStartAnimationAction, Ref<Node> target,
                             const TwoAxisAnimationCurve& axisAnimationCurve,
                             Callback onEndAnimationAction) = 0;
  virtual void CloseAnimation(Callback onBeforeStartAnimationAction, Ref<Node> target,
                              const TwoAxisAnimationCurve& axisAnimationCurve,
                              Callback onEndAnimationAction) = 0;

  // Routines that drive the target's local transform, one step at once and then one a frame.
  Task<> StartPositionAnimationCo(Callback before, Ref<Node> target, TwoAxisAnimationCurve curve,
                                  Callback after);
  Task<> StartRotationAnimationCo(Callback before, Ref<Node> target, TwoAxisAnimationCurve curve,
                                  Callback after);
  Task<> StartScaleAnimationCo(Callback before, Ref<Node> target, TwoAxisAnimationCurve curve,
                               Callback after);

 private:
  Task<> Animate(Callback before, float duration, std::function<void(float time)> apply, Callback after);
};

}  // namespace ribbon
