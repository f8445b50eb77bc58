/*
 * Holds the basics that the sound sources share: mixing, smooth steps and curves over time.
 */
#include "packer/sound/signal.h"

#include <algorithm>

namespace packer {

void Mix(Signal& whole, const Signal& part, size_t start, double gain) {
  whole.resize(std::max(whole.size(), start + part.size()));
  for (size_t n = 0; n < part.size(); ++n) whole[start + n] += static_cast<float>(part[n] * gain);
}

// A quarter of the way gives 0.0625 * 2.5, about 0.156.
double Eased(double share) {
  share = std::clamp(share, 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

Curve::Curve(const Json& source) {
  if (source.is_number()) {
    // A plain number holds for all time, but its End() is 0.
    points_.emplace_back(0, source);
  } else {
    for (const Json& point : source) points_.emplace_back(point.at(0), point.at(1));
  }
  if (points_.empty()) throw std::runtime_error("a curve has no points");
}

double Curve::At(double time) const {
  const auto to = std::ranges::find_if(points_, [&](const auto& point) { return point.first > time; });
  if (to == points_.begin()) return to->second;
  const auto from = to - 1;
  if (to == points_.end()) return from->second;
  return from->second + (to->second - from->second) * Eased((time - from->first) / (to->first - from->first));
}

}  // namespace packer
