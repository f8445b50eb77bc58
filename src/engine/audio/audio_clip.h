#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Bundle;

// A WAV or Ogg Vorbis sound. Only its header is read here; it is decoded when it is first heard.
class AudioClip {
 public:
  // The entry "<name>.wav" or "<name>.ogg"; null when there is neither.
  static std::shared_ptr<AudioClip> Load(Bundle& bundle, std::string_view name);
  // Throws `FormatError`, naming `source`, which may be a path or an address.
  static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string_view source);

  // Without folders or extension: "button" for the asset "sounds/button".
  const std::string& Name() const { return _name; }
  // In seconds.
  float Length() const { return _length; }
  const std::string& Bytes() const { return _bytes; }

  // Where a WAV file's samples lie in `Bytes()`, when they are plain signed 16-bit ones, interleaved.
  struct Samples16 {
    std::size_t offset = 0, size = 0;
    int rate = 0, channels = 0;
  };
  const std::optional<Samples16>& PlainSamples() const { return _plainSamples; }

 private:
  std::string _name;
  std::string _bytes;
  float _length = 0;
  std::optional<Samples16> _plainSamples;
};

}  // namespace engine
