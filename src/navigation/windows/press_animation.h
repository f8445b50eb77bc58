#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace ribbon {

// Squeezes a control of scale 1, runs the action, and lets the control spring back; each half takes
// `seconds`. It ends with its owner, so the action may capture that.
inline Task<> PressAnimation(
    const Object& /*owner*/, Ref<Node> control, float seconds, std::function<void()> whenPressed = [] {}) {
  constexpr float kPressedScale = 0.8f;
  co_await TweenScale(*control, kPressedScale, seconds);
  const Tween release = TweenScale(*control, 1, seconds);
  whenPressed();
  co_await release;
}

}  // namespace ribbon
