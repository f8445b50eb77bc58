#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

using Samples = std::vector<double>;

// The smallest sample that this share of them does not exceed. Throws when there are none.
inline double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(std::ceil(share * samples.size())) - 1);
}

inline double Median(const Samples& samples) { return Percentile(samples, 0.5); }

}  // namespace bench
