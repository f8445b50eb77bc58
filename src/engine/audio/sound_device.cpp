#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

using detail::Voice;

constexpr int kChannels = 32;
// Decoding a longer clip all at once would hold up a frame, so it is streamed. The mixer has one stream.
constexpr float kStreamedSeconds = 8;

int MixerVolume(float gain) { return static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME); }

SDL_RWops* OpenBytes(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void LogUnplayable(const AudioClip& clip) {
  LogError(fmt::format("cannot play the sound {}: {}", clip.Name(), Mix_GetError()));
}

// The open device. Voices share it, so it is closed after the last of them.
class Mixer {
 public:
  Mixer() { Mix_AllocateChannels(kChannels); }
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

  // Who started each channel last: a finished voice must not touch its successor.
  std::array<const Voice*, kChannels> channelUsers{};
  bool isStreamTaken = false;

 private:
  using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  std::map<std::weak_ptr<AudioClip>, Samples, std::owner_less<>> _decoded;
};

struct SoundDevice {
  std::shared_ptr<Mixer> mixer;
};

class ChannelVoice final : public Voice {
 public:
  ChannelVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<AudioClip> clip, int channel)
      : _mixer(std::move(mixer)), _clip(std::move(clip)), _channel(channel) {
    _mixer->channelUsers.at(channel) = this;
  }
  ~ChannelVoice() override {
    if (HasChannel()) Mix_HaltChannel(_channel);
  }

  void SetGain(float gain) override {
    if (HasChannel()) Mix_Volume(_channel, MixerVolume(gain));
  }

 private:
  bool HasChannel() const { return _mixer->channelUsers[_channel] == this; }

  std::shared_ptr<Mixer> _mixer;
  std::shared_ptr<AudioClip> _clip;
  int _channel;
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

  if (clip->Length() > kStreamedSeconds && !mixer->isStreamTaken) {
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
  auto voice = std::make_unique<ChannelVoice>(mixer, clip, channel);
  voice->SetGain(gain);
  Mix_PlayChannel(channel, samples, repeats);
  return voice;
}

bool OpenSoundDevice() {
  std::shared_ptr<Mixer>& mixer = RunState<SoundDevice>().mixer;
  if (mixer) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    mixer = std::make_shared<Mixer>();
    return true;
  }
  Log(fmt::format("Playing without sound: {}", SDL_GetError()));
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

void SetSoundPaused(bool isPaused) {
  if (!RunState<SoundDevice>().mixer) return;
  if (isPaused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace engine
