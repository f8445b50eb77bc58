#pragma once

#include "packer/sound/signal.h"

namespace packer {

using Channels = std::vector<Signal>;

// Both in decibels below full scale. Loudness is the mean power of the loudest fifth of a second, or of the
// loudest hundredth less 5 dB where that is more, so that a snap is as loud as a swell of the same loudness.
double Peak(const Channels& sound);
double Loudness(const Channels& sound);

// Throws if the sound comes near full scale, is out of line with the game's other sounds, starts with a
// click, or, as a loop, jumps at its seam.
void CheckSound(const Channels& sound, bool is_loop);

}  // namespace packer
