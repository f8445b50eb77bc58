/*
 * Moves a clip's gain towards its target frame by frame, scaling the samples on the way.
 */
#include "engine/audio/fader.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

Fader::Fader(float gain, float target, Format format, const std::atomic<bool>& isHeld)
    : _target(target), _format(format), _isHeld(isHeld), _isSilent(gain == 0 && target == 0), _gain(gain) {}

void Fader::Apply(std::int16_t* samples, int frames) {
  const float target = _isHeld ? 0.f : std::clamp(_target.load(), 0.f, 1.f);
  // At 44100 frames a second a step is 1 / 882.
  const auto step = static_cast<float>(1 / (kSeconds * _format.rate));
  for (int frame = 0; frame < frames; ++frame) {
    // The bounds stop the last step from overshooting the target.
    _gain = _gain < target ? std::min(target, _gain + step) : std::max(target, _gain - step);
    for (int channel = 0; channel < _format.channels; ++channel, ++samples) {
      *samples = static_cast<std::int16_t>(std::lround(*samples * _gain));
    }
  }
  _isSilent = _gain == 0 && target == 0;
}

}  // namespace engine::detail
