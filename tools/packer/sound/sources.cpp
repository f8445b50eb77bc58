#include "packer/sound/sources.h"

#include <array>
#include <cmath>
#include <random>

namespace packer {
namespace {

// Calls `next` with the time of each sample, and shapes what it returns by the part's level.
template <typename Next>
Signal Shaped(const Json& part, Next next) {
  const Curve level(part.at("level"));
  Signal signal(Samples(level.End()));
  for (size_t n = 0; n < signal.size(); ++n)
    signal[n] = static_cast<float>(next(Seconds(n)) * level.At(Seconds(n)));
  return signal;
}

// A state-variable filter, which stays calm while its frequency moves.
class BandPass {
 public:
  double Next(double input, double frequency, double sharpness) {
    const double g = std::tan(std::numbers::pi * frequency / kSampleRate), damping = 1 / sharpness;
    const double band = (first_ + g * (input - second_)) / (1 + g * (g + damping));
    first_ = 2 * band - first_;
    second_ += 2 * g * band;
    return band * damping;
  }

 private:
  double first_ = 0, second_ = 0;
};

// The three resonances of a young woman's mouth, in hertz.
const std::map<std::string, std::array<double, 3>> kVowels = {
    {"a", {950, 1500, 3100}}, {"e", {620, 2300, 3100}}, {"i", {420, 2750, 3500}},
    {"o", {600, 1020, 3000}}, {"u", {430, 880, 2900}},  {"m", {270, 1250, 2700}},
};

std::vector<Curve> Formants(const Json& part) {
  std::vector<Curve> formants;
  for (size_t n = 0; n < 3; ++n) {
    Json points;
    for (const Json& key : part.at("vowels")) {
      if (!kVowels.contains(key.at(1))) throw std::runtime_error("there is no vowel " + key.at(1).dump());
      points.push_back({key.at(0), kVowels.at(key.at(1))[n] / part.value("size", 1.0)});
    }
    formants.emplace_back(points);
  }
  return formants;
}

double Resonance(double frequency, double formant) {
  const double ratio = frequency / formant, width = (170 + 0.08 * formant) / formant;
  return 1 / std::hypot(1 - ratio * ratio, ratio * width);
}

}  // namespace

Signal Glide(const Json& part) {
  const Curve pitch(part.at("pitch"));
  double phase = 0;
  return Shaped(part, [&](double time) { return std::sin(phase += kTurn * pitch.At(time) / kSampleRate); });
}

Signal Noise(const Json& part, unsigned seed) {
  const Curve band(part.at("band"));
  const double sharpness = part.value("sharpness", 1.0);
  std::mt19937 random(seed);
  BandPass first, second;
  return Shaped(part, [&](double time) {
    const double white = static_cast<double>(random()) / std::mt19937::max() * 2 - 1,
                 frequency = band.At(time);
    // A narrow band holds little of the noise; this makes up for it, so that gains compare with a tone's.
    const double make_up = std::sqrt(kSampleRate * sharpness / frequency);
    return second.Next(first.Next(white, frequency, sharpness), frequency, sharpness) * make_up;
  });
}

Signal Voice(const Json& part) {
  const Curve pitch(part.at("pitch"));
  const std::vector<Curve> formants = Formants(part);
  double phase = 0;
  return Shaped(part, [&](double time) {
    const double waver =
        0.011 * Eased(time / 0.3) * std::sin(kTurn * 6 * time) + 0.003 * std::sin(kTurn * 17.3 * time);
    const double frequency = pitch.At(time) * (1 + waver);
    phase += kTurn * frequency / kSampleRate;
    double sum = 0, power = 0;
    for (int harmonic = 1; harmonic <= 14 && harmonic * frequency < kSampleRate * 0.4; ++harmonic) {
      double level = std::pow(harmonic, -1.7);  // Steep, for a soft voice without buzz.
      for (const Curve& formant : formants) level *= Resonance(harmonic * frequency, formant.At(time));
      sum += level * std::sin(harmonic * phase);
      power += level * level;
    }
    return sum / std::sqrt(power);
  });
}

}  // namespace packer
