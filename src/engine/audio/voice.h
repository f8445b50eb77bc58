#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace engine::detail {

// One clip sounding on the device. Destroying it silences it.
class Voice {
 public:
  // Null when there is no device, no free channel, or the clip cannot be decoded (which is logged).
  static std::unique_ptr<Voice> Start(const std::shared_ptr<AudioClip>& clip, bool isLooping, float gain);

  virtual ~Voice() = default;
  virtual void SetGain(float gain) = 0;
};

}  // namespace engine::detail
