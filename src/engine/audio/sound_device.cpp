#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fader.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

using detail::Fader;
using detail::Voice;

constexpr int kChannels = 32;
constexpr int kBufferFrames = 1024;
// Decoding a longer compressed clip all at once would hold up a frame, so it is streamed. The mixer has one
// stream, and no way to fade it: a WAV file is samples already, and plays from memory however long it is.
constexpr float kStreamedSeconds = 8;
// A pause waits this long at most for the sounds to fade out.
constexpr int kLongestPauseFadeMs = 100;

int MixerVolume(float gain) { return static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME); }

SDL_RWops* OpenBytes(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void LogUnplayable(const AudioClip& clip) {
  LogError(fmt::format("cannot play the sound {}: {}", clip.Name(), Mix_GetError()));
}

bool IsWav(const AudioClip& clip) { return clip.Bytes().starts_with("RIFF"); }

// The device's thread runs this on every buffer of a channel's samples, in the device's format (signed 16
// bits).
void ApplyFader(int /*channel*/, void* samples, int bytes, void* held) {
  Fader& fader = **static_cast<std::shared_ptr<Fader>*>(held);
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / fader.GetFormat().channels;
  fader.Apply(static_cast<std::int16_t*>(samples), frames);
}

// When the channel has ended, however it ended.
void ReleaseFader(int /*channel*/, void* fader) {
  auto* held = static_cast<std::shared_ptr<Fader>*>(fader);
  (*held)->End();
  delete held;
}

// The open device. Voices share it, so it is closed after the last of them.
class Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannels);
    Mix_QuerySpec(&_format.rate, nullptr, &_format.channels);
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The samples are kept for as long as the clip is.
  Mix_Chunk* Decode(const std::shared_ptr<AudioClip>& clip) {
    std::erase_if(_decoded, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = _decoded.try_emplace(clip, nullptr, Mix_FreeChunk);
    if (isNew) entry->second.reset(Mix_LoadWAV_RW(OpenBytes(*clip), SDL_TRUE));
    if (isNew && !entry->second) LogUnplayable(*clip);
    return entry->second.get();
  }

  // Fades a channel's sound as it starts, changes and stops.
  std::shared_ptr<Fader> AddFader(int channel, float gain, float target) {
    auto fader = std::make_shared<Fader>(gain, target, _format, isHeld);
    std::erase_if(_faders, [](const std::weak_ptr<Fader>& each) { return each.expired(); });
    _faders.push_back(fader);
    auto* held = new std::shared_ptr<Fader>(fader);
    if (Mix_RegisterEffect(channel, ApplyFader, ReleaseFader, held) == 0) delete held;
    return fader;
  }

  // Fades every sound out, and waits until the device has played the fade, or for a bounded time.
  void Hold() {
    isHeld = true;
    for (int waited = 0; waited < kLongestPauseFadeMs && !IsSilent(); ++waited) SDL_Delay(1);
  }

  // Who started each channel last: a finished voice must not touch its successor.
  std::array<const Voice*, kChannels> channelUsers{};
  bool isStreamTaken = false;
  // While the game is in the background.
  std::atomic<bool> isHeld = false;

 private:
  using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  bool IsSilent() const {
    return std::ranges::all_of(_faders, [](const std::weak_ptr<Fader>& each) {
      const std::shared_ptr<Fader> fader = each.lock();
      return !fader || fader->IsSilent();
    });
  }

  // The device's thread reads this without a lock, but it is set before any fader exists.
  Fader::Format _format{};
  std::map<std::weak_ptr<AudioClip>, Samples, std::owner_less<>> _decoded;
  std::vector<std::weak_ptr<Fader>> _faders;
};

struct SoundDevice {
  std::shared_ptr<Mixer> mixer;
};

// A loop may begin anywhere in its waveform, so it fades in; any clip fades out when it is stopped early.
class ChannelVoice final : public Voice {
 public:
  ChannelVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<AudioClip> clip, int channel, bool isLooping,
               float gain)
      : _mixer(std::move(mixer)), _clip(std::move(clip)), _channel(channel) {
    _mixer->channelUsers.at(channel) = this;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    const bool fadesIn = isLooping || _mixer->isHeld;
    _fader = _mixer->AddFader(channel, fadesIn ? 0 : gain, gain);
  }
  ~ChannelVoice() override {
    if (!HasChannel()) return;
    _fader->SetTarget(0);
    // The device mixes a buffer ahead, and checks the time once a buffer.
    const double seconds = Fader::kSeconds + 2.0 * kBufferFrames / _fader->GetFormat().rate;
    Mix_ExpireChannel(_channel, static_cast<int>(1000 * seconds) + 1);
  }

  void SetGain(float gain) override { _fader->SetTarget(gain); }

 private:
  bool HasChannel() const { return _mixer->channelUsers[_channel] == this; }

  std::shared_ptr<Mixer> _mixer;
  std::shared_ptr<AudioClip> _clip;
  int _channel;
  std::shared_ptr<Fader> _fader;
};

class StreamVoice final : public Voice {
 public:
  StreamVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<AudioClip> clip, Mix_Music* stream)
      : _mixer(std::move(mixer)), _clip(std::move(clip)), _stream(stream) {
    _mixer->isStreamTaken = true;
  }
  ~StreamVoice() override {
    Mix_FreeMusic(_stream);
    _mixer->isStreamTaken = false;
  }

  void SetGain(float gain) override { Mix_VolumeMusic(MixerVolume(gain)); }

 private:
  std::shared_ptr<Mixer> _mixer;
  std::shared_ptr<AudioClip> _clip;  // the stream reads its bytes
  Mix_Music* _stream;
};

}  // namespace

std::unique_ptr<Voice> Voice::Start(const std::shared_ptr<AudioClip>& clip, bool isLooping, float gain) {
  const std::shared_ptr<Mixer>& mixer = RunState<SoundDevice>().mixer;
  if (!mixer) return nullptr;
  const int repeats = isLooping ? -1 : 0;

  if (clip->Length() > kStreamedSeconds && !IsWav(*clip) && !mixer->isStreamTaken) {
    Mix_Music* stream = Mix_LoadMUS_RW(OpenBytes(*clip), SDL_TRUE);
    if (!stream) {
      LogUnplayable(*clip);
      return nullptr;
    }
    auto voice = std::make_unique<StreamVoice>(mixer, clip, stream);
    voice->SetGain(gain);
    if (Mix_PlayMusic(stream, repeats) != 0) LogUnplayable(*clip);
    return voice;
  }

  Mix_Chunk* samples = mixer->Decode(clip);
  const int channel = Mix_GroupAvailable(-1);
  if (!samples || channel < 0) return nullptr;
  // The fader is in place before the first buffer is mixed.
  auto voice = std::make_unique<ChannelVoice>(mixer, clip, channel, isLooping, gain);
  Mix_PlayChannel(channel, samples, repeats);
  return voice;
}

bool OpenSoundDevice() {
  std::shared_ptr<Mixer>& mixer = RunState<SoundDevice>().mixer;
  if (mixer) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0) {
    mixer = std::make_shared<Mixer>();
    return true;
  }
  Log(fmt::format("Playing without sound: {}", SDL_GetError()));
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void SetSoundPaused(bool isPaused) {
  if (!RunState<SoundDevice>().mixer) return;
  Mixer& mixer = *RunState<SoundDevice>().mixer;
  if (isPaused) {
    mixer.Hold();
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    mixer.isHeld = false;
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
