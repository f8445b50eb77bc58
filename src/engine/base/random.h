#pragma once

#include <cstdint>

// The run's random numbers. The seed is an engine option, so a test can replay a run.
namespace engine::Random {

void Seed(std::uint64_t seed);
// From `min` up to, but without, `max`; `min` when the range is empty.
int Range(int min, int max);
// Between the two, in either order.
float Range(float a, float b);
// From 0 up to, but without, 1.
double Value();
// For code that keeps a generator of its own.
std::uint64_t NextSeed();

}  // namespace engine::Random
