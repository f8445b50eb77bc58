/*
 * Drives a node's local position, rotation or scale along a two-axis curve, frame by frame. The
 * three starters differ only in the transform they read and write; each hands its step to Animate,
 * which keeps the time and runs the callbacks.
 */
#include "navigation/windows/show_close_animation.h"

#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"

namespace ribbon {

Task<> IHaveShowCloseAnimation::StartPositionAnimationCo(Callback before, Ref<Node> target,
                                                         TwoAxisAnimationCurve curve, Callback after) {
  // The step holds its own copies of the target and the curve, since it is still called after this
  // function has returned.
  const auto move = [=](float time) {
    target->SetLocalPosition(curve.GetVectorByTime(time, target->LocalPosition()));
  };
  return Animate(std::move(before), curve.Duration, move, std::move(after));
}

Task<> IHaveShowCloseAnimation::StartRotationAnimationCo(Callback before, Ref<Node> target,
                                                         TwoAxisAnimationCurve curve, Callback after) {
  const auto turn = [=](float time) {
    const Vec3 angles = target->LocalRotation();
    const Vec3 normalized(NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z));
    target->SetLocalRotation(curve.GetVectorByTime(time, normalized));
  };
  return Animate(std::move(before), curve.Duration, turn, std::move(after));
}

Task<> IHaveShowCloseAnimation::StartScaleAnimationCo(Callback before, Ref<Node> target,
                                                      TwoAxisAnimationCurve curve, Callback after) {
  const auto scale = [=](float time) {
    target->SetLocalScale(curve.GetVectorByTime(time, target->LocalScale()));
  };
  return Animate(std::move(before), curve.Duration, scale, std::move(after));
}

Task<> IHaveShowCloseAnimation::Animate(Callback before, float duration, std::function<void(float)> apply,
                                        Callback after) {
  if (before) before();
  // Time starts at one frame's delta and is tested after the step, so even a duration of 0 gets
  // one step. With a duration of 0.1 and frames of 0.04, the steps fall at 0.04, 0.08 and 0.12.
  for (float time = Clock::DeltaTime();; time += Clock::DeltaTime()) {
    apply(time);
    if (time >= duration) break;
    co_await NextFrame();
  }
  if (after) after();
}

}  // namespace ribbon
