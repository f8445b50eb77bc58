/*
 * Makes a room's echo by sending the sound through eight combs side by side, then through four
 * diffusers in a row.
 */
#include "packer/sound/reverb.h"

#include <cmath>

namespace packer {
namespace {

// Echoes that come round every `delay` samples, duller each time.
Signal Comb(const Signal& input, size_t delay, double seconds) {
  // Whatever its delay, each comb falls by 60 dB within `seconds`, which must be above 0: 1051
  // samples and 1 second give about 0.85.
  const float feedback = static_cast<float>(std::pow(0.001, Seconds(delay) / seconds));
  Signal output(input.size());
  float dulled = 0;
  for (size_t n = delay; n < input.size(); ++n) {
    dulled += 0.65f * (output[n - delay] - dulled);
    output[n] = input[n - delay] + feedback * dulled;
  }
  return output;
}

// Smears the echoes in time without colouring them.
Signal Diffuse(const Signal& input, size_t delay) {
  Signal output(input.size());
  for (size_t n = 0; n < input.size(); ++n) {
    output[n] = -0.6f * input[n] + (n < delay ? 0 : input[n - delay] + 0.6f * output[n - delay]);
  }
  return output;
}

}  // namespace

Signal Reverb(Signal dry, double seconds, size_t side) {
  // Silence for the echo to ring out in; at 1.5 times `seconds` it has fallen by 90 dB.
  dry.resize(dry.size() + Samples(seconds * 1.5));
  Signal wet;
  // The delays differ so that the echoes do not fall together.
  for (const size_t delay : {1051, 1163, 1289, 1399, 1523, 1637, 1777, 1901}) {
    Mix(wet, Comb(dry, delay + 38 * side, seconds), 0, 0.18);
  }
  for (const size_t delay : {587, 419, 281, 131}) wet = Diffuse(wet, delay + 14 * side);
  return wet;
}

}  // namespace packer
