#pragma once

#include "packer/sound/signal.h"

// Sounds that follow curves. Each lasts as long as its "level" curve.

namespace packer {

// A pure tone along "pitch": pops, drops and squeaks.
Signal Glide(const Json& part);

// Noise around the frequency "band", the narrower the higher its "sharpness": water, bristles and air.
Signal Noise(const Json& part, unsigned seed);

// A wordless voice along "pitch" that moves through "vowels" ([[seconds, "a"], ...] of a, e, i, o, u and m).
// A "size" below 1 is a smaller creature.
Signal Voice(const Json& part);

}  // namespace packer
