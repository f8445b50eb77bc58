/*
 * Turns a JSON recipe into the bytes of a 16-bit WAV file. The parts are rendered in parallel and
 * mixed to one or two channels; then each channel gets its echo and is folded into a loop or,
 * without one, trimmed. Levelling comes last, since those steps change the loudness, and the
 * result is checked before it is written out.
 */
#include "packer/sound/clip.h"

#include <algorithm>
#include <cmath>

#include "packer/base/parallel.h"
#include "packer/sound/instruments.h"
#include "packer/sound/measures.h"
#include "packer/sound/reverb.h"
#include "packer/sound/sources.h"

namespace packer {
namespace {

// A member that may be one value or a list of them.
Json Listed(const Json& value) { return value.is_array() ? value : Json::array({value}); }

Signal PlayOnce(const Json& part, unsigned seed) {
  const std::string source = part.at("play");
  if (source == "glide") return Glide(part);
  if (source == "noise") return Noise(part, seed);
  if (source == "voice") return Voice(part);
  std::string notes;
  for (const std::string line : Listed(part.at("notes"))) notes += line + " ";
  // Any other source is taken as the name of an instrument; PlayNotes throws if there is none.
  return PlayNotes(source, notes, part.at("step"));
}

Signal PlayPart(const Json& part, unsigned seed) {
  Signal signal;
  for (const double start : Listed(part.value("at", Json(0)))) {
    // Each start takes the next seed, so a repeated noise differs from time to time.
    Mix(signal, PlayOnce(part, seed++), Samples(start), part.value("gain", 1.0));
  }
  return signal;
}

Channels PlayParts(const Json& parts) {
  // Sized beforehand, so that each task writes only to its own slot.
  std::vector<Signal> played(parts.size());
  ParallelFor(parts.size(),
              [&](size_t n) { played[n] = PlayPart(parts[n], static_cast<unsigned>(100 * n)); });
  const bool stereo = std::ranges::any_of(parts, [](const Json& part) { return part.contains("pan"); });
  Channels sound(stereo ? 2 : 1);
  for (size_t n = 0; n < parts.size(); ++n) {
    const double pan = parts[n].value("pan", 0.0);
    for (size_t side = 0; side < sound.size(); ++side) {
      // The squares of the two gains add up to 2, so a sound keeps its power wherever it stands: a
      // pan of 0.5 gives 0.71 on the left and 1.22 on the right. Pans must lie within -1 to 1.
      Mix(sound[side], played[n], 0, std::sqrt(side == 0 ? 1 - pan : 1 + pan));
    }
  }
  return sound;
}

// What rings on past the end is heard over the beginning, as it would be if the piece were played again.
void Wrap(Signal& signal, size_t length) {
  if (length == 0) throw std::runtime_error("a loop needs a length");
  // With a length of 100, sample 250 lands on sample 50.
  for (size_t n = length; n < signal.size(); ++n) signal[n % length] += signal[n];
  signal.resize(length);
}

// The game waits for some clips to end, so they end as soon as they can no longer be heard.
void CutTail(Channels& sound) {
  // 46 dB below the peak, which is about a 200th of it.
  const double floor = std::pow(10, (Peak(sound) - 46) / 20);
  size_t length = sound[0].size();
  const auto audible = [&](const Signal& channel) { return std::abs(channel[length - 1]) > floor; };
  while (length > 0 && std::ranges::none_of(sound, audible)) --length;
  const size_t fade = Samples(0.03);
  for (Signal& channel : sound) {
    channel.resize(length + fade);
    // Counted from the end, so the very last sample becomes 0.
    for (size_t n = 0; n < fade; ++n) channel.rbegin()[n] *= static_cast<float>(Eased(1.0 * n / fade));
  }
}

Channels Play(const Json& recipe) {
  Channels sound = PlayParts(recipe.at("parts"));
  for (size_t side = 0; side < sound.size(); ++side) {
    if (recipe.contains("room")) {
      Mix(sound[side], Reverb(sound[side], recipe.at("room"), side), 0, recipe.value("echo", 0.25));
    }
    if (recipe.contains("loop")) Wrap(sound[side], Samples(recipe.at("loop")));
  }
  if (!recipe.contains("loop")) CutTail(sound);
  // A sound measured at -27 dB with a target of -21 is 6 dB short and gets about doubled.
  const double gain = std::pow(10, (recipe.value("loudness", -21.0) - Loudness(sound)) / 20);
  for (Signal& channel : sound) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
  }
  return sound;
}

std::string Wav(const Channels& sound) {
  std::string bytes;
  const auto number = [&](size_t value, int size) {
    // Low byte first: 300 in two bytes is 44, 1. Negative samples wrap around, which leaves their
    // two's complement in the low bytes.
    for (int n = 0; n < size; ++n) bytes += static_cast<char>(value >> 8 * n);
  };
  const size_t frame = 2 * sound.size(), data = frame * sound[0].size();
  bytes += "RIFF";
  // The size of all that follows this field: 4 bytes of "WAVE", 24 of format, 8 of data header,
  // and the samples.
  number(36 + data, 4);
  bytes += "WAVEfmt ";
  number(16, 4);
  number(1, 2);  // Plain PCM.
  number(sound.size(), 2);
  number(kSampleRate, 4);
  number(kSampleRate * frame, 4);
  number(frame, 2);
  number(16, 2);
  bytes += "data";
  number(data, 4);
  for (size_t n = 0; n < sound[0].size(); ++n) {
    for (const Signal& channel : sound) number(std::lround(channel[n] * 32767), 2);
  }
  return bytes;
}

}  // namespace

std::string MakeClip(Cache& cache, const Json& recipe) {
  const auto make = [&] {
    const Channels sound = Play(recipe);
    CheckSound(sound, recipe.contains("loop"));
    return Cache::Blobs{Wav(sound)};
  };
  return cache.Get("clip " + recipe.dump(), make).front();
}

}  // namespace packer
