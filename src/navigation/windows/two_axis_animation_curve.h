#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "engine/tween/animation_curve.h"

namespace ribbon {

enum class AnimationAxisDirection { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

// The x and y of a position, rotation or scale over time. An axis that `Direction` leaves out, and z, keep
// the default's value.
struct TwoAxisAnimationCurve {
  AnimationAxisDirection Direction = AnimationAxisDirection::HORIZONTAL;
  float Duration = 0;
  AnimationCurve Horizontal;
  AnimationCurve Vertical;

  Vec3 GetVectorByTime(float time, Vec3 defaultVector) const;
  Vec3 GetStartValue(Vec3 defaultValue) const;
  // Fits the drawn shape to a panel's real place: the keys are spread evenly over `Duration` and the last
  // takes the end value. The first takes the start value only when the panel disappears.
  void SetAnimationCurveKeyFramesSettins(Vec3 startValue, Vec3 endValue, bool isDisappear);

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
