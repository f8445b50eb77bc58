#pragma once

#include <numbers>
#include <vector>

#include "packer/base/json.h"

namespace packer {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Signal = std::vector<float>;

inline size_t Samples(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }
inline double Seconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }

// Adds `part` to `whole` from the sample `start` on; `whole` grows as needed.
void Mix(Signal& whole, const Signal& part, size_t start, double gain);

// Rises from 0 to 1 without a corner as `share` does, and stays there.
double Eased(double share);

// A value over time: a plain number, or [[seconds, value], ...] joined smoothly.
class Curve {
 public:
  explicit Curve(const Json& source);

  double At(double time) const;
  double End() const { return points_.back().first; }

 private:
  std::vector<std::pair<double, double>> points_;
};

}  // namespace packer
