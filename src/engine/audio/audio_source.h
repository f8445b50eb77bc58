#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class Voice;
}

// Plays clips. It behaves the same with and without a sound device, and falls silent when it is disabled.
// Template fields: "clip", "loop", "mute", "volume", "playOnAwake".
class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // What plays already goes on.
  void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
  // Counts from the next `Play`.
  void SetLoop(bool isLooping) { _isLooping = isLooping; }
  // A muted source plays on, unheard.
  bool IsMuted() const { return _isMuted; }
  void SetMute(bool isMuted);

  // Starts the source's own clip from its beginning.
  void Play();
  // Once, over whatever else plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
  // One-shots too.
  void Stop();
  // By game time; one-shots count.
  bool IsPlaying() const;

  // Raised for every clip that any source starts, heard or not.
  static Signal<const AudioSource&, const AudioClip&>& ClipStarted();

  void DeclareFields(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    std::shared_ptr<detail::Voice> voice;  // null without a sound device
    double endTime;
    float volume;
    bool isOneShot;
  };

  void Begin(const std::shared_ptr<AudioClip>& clip, float volume, bool isOneShot);
  float Gain() const { return _isMuted ? 0 : _volume; }
  void ApplyGain();

  std::shared_ptr<AudioClip> _clip;
  bool _isLooping = false;
  bool _isMuted = false;
  bool _playsOnAwake = false;
  float _volume = 1;
  std::vector<Playback> _playbacks;
};

}  // namespace engine
