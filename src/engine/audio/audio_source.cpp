/*
 * Keeps a list of running playbacks, each with its voice, end time and own volume. `Play` and
 * `PlayOneShot` both go through `Begin`, which starts the voice and announces the clip. Whether
 * something plays is judged by the game clock and not by the voices, so the answer is the same
 * without a sound device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/assets/bundle.h"
#include "engine/audio/voice.h"
#include "engine/base/run_state.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"

namespace engine {
namespace {

// The device runs a little behind the game, and a sound's last moments must not be cut off.
constexpr double kDeviceLagSeconds = 1;

}  // namespace

void AudioSource::SetMute(bool isMuted) {
  _isMuted = isMuted;
  ApplyGain();
}

void AudioSource::Play() {
  // Only the source's own clip is replaced; one-shots sound on. This happens even when `Begin`
  // then starts nothing.
  std::erase_if(_playbacks, [](const Playback& playback) { return !playback.isOneShot; });
  Begin(_clip, 1, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  Begin(clip, volume, true);
}

void AudioSource::Stop() { _playbacks.clear(); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(_playbacks,
                             [](const Playback& playback) { return Clock::Now() < playback.endTime; });
}

Signal<const AudioSource&, const AudioClip&>& AudioSource::ClipStarted() {
  return RunState<Signal<const AudioSource&, const AudioClip&>>();
}

void AudioSource::DeclareFields(Fields& fields) {
  fields("clip", _clip);
  fields("loop", _isLooping);
  fields("mute", _isMuted);
  fields("volume", _volume);
  fields("playOnAwake", _playsOnAwake);
}

void AudioSource::OnEnable() {
  if (_playsOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin(const std::shared_ptr<AudioClip>& clip, float volume, bool isOneShot) {
  // Not `IsActiveAndEnabled`: a component may play a source whose own `OnEnable` is still to come.
  if (!clip || !IsEnabled() || !node().IsActiveInHierarchy()) return;
  // Dropping a playback lets go of its voice, so one that ends at 10 seconds is kept until after
  // 11.
  std::erase_if(_playbacks,
                [](const Playback& playback) { return playback.endTime + kDeviceLagSeconds < Clock::Now(); });
  const bool loops = _isLooping && !isOneShot;
  // An endless loop never passes its end time, so only `Play`, `Stop` or disabling removes it.
  const double endTime = loops ? std::numeric_limits<double>::infinity() : Clock::Now() + clip->Length();
  _playbacks.push_back({detail::Voice::Start(clip, loops, Gain() * volume), endTime, volume, isOneShot});
  ClipStarted()(*this, *clip);
}

void AudioSource::ApplyGain() {
  for (const Playback& playback : _playbacks) {
    // Each playback's own volume is applied again, so unmuting brings a quiet one-shot back at its
    // own level.
    if (playback.voice) playback.voice->SetGain(Gain() * playback.volume);
  }
}

}  // namespace engine
