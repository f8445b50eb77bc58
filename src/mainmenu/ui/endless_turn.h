#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace ribbon {

// Turns a spinner clockwise from upright, until the tween is killed.
inline Tween TurnEndlessly(Node& spinner, float secondsPerTurn) {
  spinner.SetLocalRotation(Vec3());
  return TweenLocalRotate(spinner, Vec3(0, 0, -360), secondsPerTurn, RotateMode::Beyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

}  // namespace ribbon
