#pragma once

#include <atomic>
#include <cstdint>

namespace engine::detail {

// The gain of one sounding clip. It moves to its target in a straight line, a whole step from silence to full
// taking `kSeconds`, so that no start, stop, mute or pause clicks. The game sets the target; the device's
// thread applies the gain.
class Fader {
 public:
  static constexpr double kSeconds = 0.02;

  struct Format {
    int rate;
    int channels;
  };

  // `isHeld` silences every fader that shares it, as a pause does.
  Fader(float gain, float target, Format format, const std::atomic<bool>& isHeld);

  void SetTarget(float gain) { _target = gain; }
  // Interleaved signed 16-bit samples, changed in place.
  void Apply(std::int16_t* samples, int frames);
  // Its clip has ended, and is silent for good.
  void End() { _isSilent = true; }
  // Since a buffer ended at a gain of 0 that is meant to stay, or since the end.
  bool IsSilent() const { return _isSilent; }
  Format GetFormat() const { return _format; }

 private:
  std::atomic<float> _target;
  const Format _format;
  const std::atomic<bool>& _isHeld;
  std::atomic<bool> _isSilent;
  float _gain;  // the device's thread's own
};

}  // namespace engine::detail
