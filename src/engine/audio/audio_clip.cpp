/*
 * Recognises WAV and Ogg Vorbis sounds by their first bytes and works out their length without
 * decoding them. `Load` finds the entry and hands its bytes to `FromBytes`, which asks the parser
 * for that format, refuses sounds that are unknown or too long, and only then builds the clip. For
 * 16-bit PCM it also notes where the samples lie, so that they can be played from the clip's own
 * bytes.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

// Bounds what decoding may allocate.
constexpr double kMaxSeconds = 600;

// Bytes past the end count as zeros.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width && offset + i < bytes.size(); ++i) {
    // The first byte is the lowest: 0x44 0xAC gives 0x44 + (0xAC << 8) = 44100.
    value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  }
  return value;
}

// What a WAV file's header tells.
struct WavData {
  std::uint64_t format = 0, channels = 0, rate = 0, bytesPerSecond = 0, bits = 0;
  std::size_t offset = 0, size = 0;  // of the samples
};

std::optional<WavData> ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavData wav;
  // Chunks follow the 12-byte file header, each with a 4-byte id and a 4-byte size before its
  // data.
  for (std::size_t chunk = 12; chunk + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(chunk, 4);
    const std::uint64_t size = LittleEndian(bytes, chunk + 4, 4);
    if (id == "fmt ") {
      wav.format = LittleEndian(bytes, chunk + 8, 2);
      wav.channels = LittleEndian(bytes, chunk + 10, 2);
      wav.rate = LittleEndian(bytes, chunk + 12, 4);
      wav.bytesPerSecond = LittleEndian(bytes, chunk + 16, 4);
      wav.bits = LittleEndian(bytes, chunk + 22, 2);
    }
    // The length is worked out from the byte rate, so a data chunk counts only after a format
    // chunk that gave one above zero, which also keeps the division in `FromBytes` sound.
    if (id == "data" && wav.bytesPerSecond > 0) {
      wav.offset = chunk + 8;
      // A writer that streams cannot know the size, and states a larger one.
      wav.size = std::min<std::uint64_t>(size, bytes.size() - wav.offset);
      return wav;
    }
    // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
    chunk += 8 + size + size % 2;
  }
  return std::nullopt;
}

std::optional<AudioClip::Samples16> PlainSamplesOf(const WavData& wav) {
  constexpr std::uint64_t kPcm = 1, kMostChannels = 8;
  if (wav.format != kPcm || wav.bits != 16 || wav.channels == 0 || wav.channels > kMostChannels)
    return std::nullopt;
  return AudioClip::Samples16{wav.offset, wav.size, static_cast<int>(wav.rate),
                              static_cast<int>(wav.channels)};
}

// The first packet states the sample rate, and the last page the number of samples up to its end.
std::optional<double> OggLength(std::string_view bytes) {
  const std::size_t packet = bytes.substr(0, 512).find("\x01vorbis");
  if (packet == std::string_view::npos) return std::nullopt;
  // The rate follows the 7-byte signature, a 4-byte version and a 1-byte channel count, hence 12.
  const std::uint64_t rate = LittleEndian(bytes, packet + 12, 4);
  // The explicit length keeps the zero version byte in the pattern, which a C string would end at.
  const std::size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
  if (rate == 0 || lastPage == std::string_view::npos) return std::nullopt;
  // A last position of 441000 samples at 44100 a second gives 10 seconds.
  return static_cast<double>(LittleEndian(bytes, lastPage + 6, 8)) / rate;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Bundle& bundle, std::string_view name) {
  // The WAV file wins when both exist.
  for (const char* extension : {".wav", ".ogg"}) {
    const std::string entry = std::string(name) + extension;
    if (bundle.Source().Has(entry)) return FromBytes(bundle.Source().Read(entry), bundle.PlaceOf(entry));
  }
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, std::string_view source) {
  std::optional<double> length;
  std::optional<Samples16> plainSamples;
  if (const std::optional<WavData> wav = bytes.starts_with("RIFF") ? ReadWav(bytes) : std::nullopt) {
    length = static_cast<double>(wav->size) / wav->bytesPerSecond;
    plainSamples = PlainSamplesOf(*wav);
  }
  if (bytes.starts_with("OggS")) length = OggLength(bytes);
  if (!length) throw FormatError(std::string(source) + ": not a WAV or Ogg Vorbis sound");
  if (*length > kMaxSeconds) throw FormatError(std::string(source) + ": the sound is too long");

  // "pack:sounds/button.wav" gives "button.wav". With no separator, `npos` + 1 wraps to 0 and the
  // whole source is kept.
  const std::string_view fileName = source.substr(source.find_last_of("/:") + 1);
  auto clip = std::make_shared<AudioClip>();
  clip->_name = fileName.substr(0, fileName.rfind('.'));
  clip->_bytes = std::move(bytes);
  clip->_length = static_cast<float>(*length);
  clip->_plainSamples = plainSamples;
  return clip;
}

}  // namespace engine
