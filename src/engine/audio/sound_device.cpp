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

// What the device's thread holds while a channel sounds. Its clip lives as long, since the channel may read
// the clip's own bytes, and its voice is gone while it fades out.
struct Sounding {
  std::shared_ptr<Fader> fader;
  std::shared_ptr<AudioClip> clip;
};

// The device's thread runs this on every buffer of a channel's samples, in the device's format (signed 16
// bits).
void ApplyFader(int /*channel*/, void* samples, int bytes, void* held) {
  Fader& fader = *static_cast<Sounding*>(held)->fader;
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / fader.GetFormat().channels;
  fader.Apply(static_cast<std::int16_t*>(samples), frames);
}

// When the channel has ended, however it ended.
void ReleaseFader(int /*channel*/, void* held) {
  auto* sounding = static_cast<Sounding*>(held);
  sounding->fader->End();
  delete sounding;
}

// The open device. Voices share it, so it is closed after the last of them.
class Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannels);
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&_format.rate, &sampleFormat, &_format.channels);
    _takesWavSamples = sampleFormat == AUDIO_S16LSB;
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
    if (isNew) entry->second.reset(InPlace(*clip));
    if (isNew && !entry->second) entry->second.reset(Mix_LoadWAV_RW(OpenBytes(*clip), SDL_TRUE));
    if (isNew && !entry->second) LogUnplayable(*clip);
    return entry->second.get();
  }

  // Fades a channel's sound as it starts, changes and stops. Null when the device cannot: the sound would
  // click, and might outlive its clip.
  std::shared_ptr<Fader> AddFader(int channel, float gain, float target, std::shared_ptr<AudioClip> clip) {
    auto fader = std::make_shared<Fader>(gain, target, _format, isHeld);
    std::erase_if(_faders, [](const std::weak_ptr<Fader>& each) { return each.expired(); });
    auto* held = new Sounding{fader, std::move(clip)};
    if (Mix_RegisterEffect(channel, ApplyFader, ReleaseFader, held) == 0) {
      delete held;
      return nullptr;
    }
    _faders.push_back(fader);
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

  // A WAV file that holds the device's own format already is played from its bytes, as they lie: a copy of
  // the music would hold megabytes, and take a while to make as it starts.
  Mix_Chunk* InPlace(const AudioClip& clip) const {
    const std::optional<AudioClip::Samples16>& samples = clip.PlainSamples();
    if (!_takesWavSamples || !samples || samples->rate != _format.rate ||
        samples->channels != _format.channels)
      return nullptr;
    const std::size_t frame = sizeof(std::int16_t) * samples->channels;
    // The mixer only reads them.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<char*>(clip.Bytes().data())) + samples->offset;
    return Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples->size / frame * frame));
  }

  bool IsSilent() const {
    return std::ranges::all_of(_faders, [](const std::weak_ptr<Fader>& each) {
      const std::shared_ptr<Fader> fader = each.lock();
      return !fader || fader->IsSilent();
    });
  }

  // The device's thread reads this without a lock, but it is set before any fader exists.
  Fader::Format _format{};
  // Signed 16 bits, little-endian, as WAV files have them.
  bool _takesWavSamples = false;
  std::map<std::weak_ptr<AudioClip>, Samples, std::owner_less<>> _decoded;
  std::vector<std::weak_ptr<Fader>> _faders;
};

struct SoundDevice {
  std::shared_ptr<Mixer> mixer;
};

// A loop may begin anywhere in its waveform, so it fades in; any clip fades out when it is stopped early.
class ChannelVoice final : public Voice {
 public:
  ChannelVoice(std::shared_ptr<Mixer> mixer, int channel, std::shared_ptr<Fader> fader)
      : _mixer(std::move(mixer)), _channel(channel), _fader(std::move(fader)) {
    _mixer->channelUsers.at(channel) = this;
    Mix_Volume(channel, MIX_MAX_VOLUME);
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
  const bool fadesIn = isLooping || mixer->isHeld;
  std::shared_ptr<Fader> fader = mixer->AddFader(channel, fadesIn ? 0 : gain, gain, clip);
  if (!fader) return nullptr;
  auto voice = std::make_unique<ChannelVoice>(mixer, channel, std::move(fader));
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
