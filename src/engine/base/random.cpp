/*
 * Draws every number from one 64-bit Mersenne Twister in the run state, so a seed and the same
 * order of calls give the same numbers.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/run_state.h"

namespace engine::Random {
namespace {

struct Generator {
  std::mt19937_64 bits{std::random_device()()};
};

std::mt19937_64& Bits() { return RunState<Generator>().bits; }

}  // namespace

void Seed(std::uint64_t seed) { Bits().seed(seed); }
// The distribution includes both its ends, hence `max - 1`: Range(0, 3) gives 0, 1 or 2.
int Range(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Bits()); }
float Range(float a, float b) { return a + (b - a) * static_cast<float>(Value()); }
double Value() { return std::uniform_real_distribution()(Bits()); }
std::uint64_t NextSeed() { return Bits()(); }

}  // namespace engine::Random
