#include <gtest/gtest.h>

#include "bench/samples.h"

namespace bench {
namespace {

// Memory swings by megabytes from one sample to the next; the end samples here are 8 apart by the swing
// alone.
Samples Swinging(double perStep) {
  Samples samples;
  for (int step = 0; step < 90; ++step) samples.push_back(180 + perStep * step + (step % 2 ? -4 : 4));
  return samples;
}

TEST(Slope, FindsTheTrendUnderASwing) {
  for (const double perStep : {0.0, 0.02, -0.1}) EXPECT_NEAR(Slope(Swinging(perStep)), perStep, 0.004);
}

TEST(Slope, GivesALastOutlierOnlyItsShare) {
  Samples samples(91, 186);
  samples.back() = 190;
  EXPECT_LT(Slope(samples) * 90, 0.3);
  EXPECT_GT(Slope(samples), 0);
}

TEST(Slope, NeedsTwoSamples) {
  EXPECT_THROW(Slope({1}), std::invalid_argument);
  EXPECT_EQ(Slope({1, 3}), 2);
}

}  // namespace
}  // namespace bench
