/*
 * Samples two curves into the x and y of a vector, and refits their keys to given start and end
 * values. Direction picks the axes that are read or refitted, and BOTH counts as either one.
 */
#include "navigation/windows/two_axis_animation_curve.h"

#include "engine/data/fields.h"

namespace ribbon {

namespace {

bool DrivesX(AnimationAxisDirection direction) {
  return direction == AnimationAxisDirection::HORIZONTAL || direction == AnimationAxisDirection::BOTH;
}

bool DrivesY(AnimationAxisDirection direction) {
  return direction == AnimationAxisDirection::VERTICAL || direction == AnimationAxisDirection::BOTH;
}

// Works on a copy: a curve sorts its keys, so one that is moved in place could overtake its neighbours.
AnimationCurve Refitted(const AnimationCurve& curve, float duration, float startVal, float endVal,
                        bool isDisappear) {
  std::vector<Keyframe> keys = curve.Keys();
  if (isDisappear && !keys.empty()) keys.front().value = startVal;
  // A lone key is left alone here, as it is the first key as well as the last.
  if (keys.size() > 1) keys.back().value = endVal;
  // The first key keeps its time. With 5 keys and a duration of 2, the others land at 0.5, 1, 1.5
  // and 2. Fewer than two keys never enter the loop, so it does not divide by zero.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    keys[i].time = static_cast<float>(i) / static_cast<float>(keys.size() - 1) * duration;
  }
  return AnimationCurve(keys);
}

}  // namespace

Vec3 TwoAxisAnimationCurve::GetVectorByTime(float time, Vec3 defaultVector) const {
  if (DrivesX(Direction)) defaultVector.x = Horizontal.Evaluate(time);
  if (DrivesY(Direction)) defaultVector.y = Vertical.Evaluate(time);
  return defaultVector;
}

// A driven axis needs at least one key, or `at` throws; the curve of the other axis is not read
// and may be empty.
Vec3 TwoAxisAnimationCurve::GetStartValue(Vec3 defaultValue) const {
  if (DrivesX(Direction)) defaultValue.x = Horizontal.Keys().at(0).value;
  if (DrivesY(Direction)) defaultValue.y = Vertical.Keys().at(0).value;
  return defaultValue;
}

// Overwrites the stored curves and reads Duration, so that must be set first.
void TwoAxisAnimationCurve::SetAnimationCurveKeyFramesSettins(Vec3 startValue, Vec3 endValue,
                                                              bool isDisappear) {
  if (DrivesX(Direction)) Horizontal = Refitted(Horizontal, Duration, startValue.x, endValue.x, isDisappear);
  if (DrivesY(Direction)) Vertical = Refitted(Vertical, Duration, startValue.y, endValue.y, isDisappear);
}

void TwoAxisAnimationCurve::DeclareFields(Fields& fields) {
  fields("Direction", Direction);
  fields("Duration", Duration);
  fields("Horizontal", Horizontal);
  fields("Vertical", Vertical);
}

}  // namespace ribbon
