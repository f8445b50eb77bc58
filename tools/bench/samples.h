#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace bench {

using Samples = std::vector<double>;

// The smallest sample that this share of them does not exceed. Throws when there are none.
inline double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(std::ceil(share * samples.size())) - 1);
}

inline double Median(const Samples& samples) { return Percentile(samples, 0.5); }

// The least-squares slope of samples taken at even steps: what each step adds, with the noise of any one
// sample spread over all of them. Throws when there are fewer than two.
inline double Slope(const Samples& samples) {
  if (samples.size() < 2) throw std::invalid_argument("a slope needs two samples");
  const double middle = (samples.size() - 1) / 2.0;
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
  double together = 0, spread = 0;
  for (std::size_t step = 0; step < samples.size(); ++step) {
    together += (step - middle) * (samples[step] - mean);
    spread += (step - middle) * (step - middle);
  }
  return together / spread;
}

}  // namespace bench
