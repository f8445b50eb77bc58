/*
 * Turns the fraction of time passed into the fraction of the way covered, with one formula for
 * each curve.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float fraction) {
  constexpr float kOvershoot = 1.7f;  // about a tenth past the end
  const float t = fraction;
  const float rest = 1 - fraction;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InBack: return t * t * (t - kOvershoot * rest);
    // InBack turned round: at 0.5 it gives 0.25 * (0.5 - 0.85) = -0.0875, so this gives 1.0875.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

}  // namespace engine
