/*
 * Measures sounds in decibels and refuses unfit ones by throwing. Loudness slides two sizes of
 * window over the sound and takes the power of the loudest; CheckSound tests that and the peak,
 * then a loop's seam or a single clip's start. The length of the first channel stands for all, so
 * a sound needs at least one channel, and all must be equally long.
 */
#include "packer/sound/measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace packer {
namespace {

// About 0.89 of full scale.
constexpr double kHighestPeak = -1;
constexpr double kQuietest = -28, kLoudest = -18;
constexpr double kLargestSeamChange = 8;  // A downbeat after a held note stays below this.
const size_t kWindow = Samples(0.2);
// A snap is heard by its loudest hundredth of a second, which may stand this far above a longer sound's
// loudest fifth: the ear sums a sound's power over about a fifth, but not a click's alone.
const size_t kSnapWindow = Samples(0.01);
constexpr double kSnapAllowance = 5;

// What lies beyond the end counts as silence.
double WindowLevel(const Channels& sound, size_t start, size_t window = kWindow) {
  // Keeps the logarithm finite for silence.
  double power = 1e-12;
  for (const Signal& channel : sound) {
    for (size_t n = start; n < std::min(start + window, channel.size()); ++n)
      power += channel[n] * channel[n];
  }
  return 10 * std::log10(power / static_cast<double>(window * sound.size()));
}

double LoudestWindow(const Channels& sound, size_t window) {
  double loudest = WindowLevel(sound, 0, window);
  // The windows overlap by seven eighths, so a short loud stretch is not split between two of
  // them.
  for (size_t start = 0; start < sound[0].size(); start += window / 8) {
    loudest = std::max(loudest, WindowLevel(sound, start, window));
  }
  return loudest;
}

void CheckSeam(const Channels& sound) {
  // Also keeps the start of the last window, reckoned below, from going under 0.
  if (sound[0].size() < 2 * kWindow) throw std::runtime_error("the loop is too short");
  for (const Signal& channel : sound) {
    float largest_step = 0;
    for (size_t n = 1; n < Samples(0.01); ++n) {
      largest_step = std::max({largest_step, std::abs(channel[n] - channel[n - 1]),
                               std::abs(channel.rbegin()[n] - channel.rbegin()[n - 1])});
    }
    // The step from the last sample back to the first is held against the steps around it: where
    // the largest is 0.02, a seam of 0.03 is over the limit of 0.024.
    if (std::abs(channel.front() - channel.back()) > 1.2f * largest_step) {
      throw std::runtime_error("the loop clicks at its seam");
    }
  }
  const double change = WindowLevel(sound, 0) - WindowLevel(sound, sound[0].size() - kWindow);
  if (std::abs(change) > kLargestSeamChange) {
    throw std::runtime_error(fmt::format("the loop's loudness jumps by {:.1f} dB at its seam", change));
  }
}

void CheckAttack(const Channels& sound) {
  Channels start = sound;
  // 22 samples. They must stay 15 dB below the whole sound's peak: under 0.089 if that is 0.5.
  for (Signal& channel : start) channel.resize(Samples(0.0005));
  if (Peak(start) > Peak(sound) - 15) throw std::runtime_error("it starts with a click");
}

}  // namespace

double Peak(const Channels& sound) {
  float peak = 1e-9f;
  for (const Signal& channel : sound) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return 20 * std::log10(peak);
}

double Loudness(const Channels& sound) {
  // A lone hundredth at -10 dB is diluted to -23 in the long window, but counts as -15 through the
  // short one.
  return std::max(LoudestWindow(sound, kWindow), LoudestWindow(sound, kSnapWindow) - kSnapAllowance);
}

void CheckSound(const Channels& sound, bool is_loop) {
  // Written as a negation so that a NaN, which fails both comparisons, throws too.
  if (const double loudness = Loudness(sound); !(loudness > kQuietest - 0.1 && loudness < kLoudest + 0.1)) {
    throw std::runtime_error(
        fmt::format("its loudness is {:.1f} dB, outside {} to {}", loudness, kQuietest, kLoudest));
  }
  if (const double peak = Peak(sound); peak > kHighestPeak) {
    throw std::runtime_error(fmt::format("its peak is {:.1f} dB, above {}", peak, kHighestPeak));
  }
  is_loop ? CheckSeam(sound) : CheckAttack(sound);
}

}  // namespace packer
