#pragma once

#include "packer/sound/signal.h"

namespace packer {

// The echo alone of a room that rings for `seconds`. Each `side` has walls of its own, which makes it wide.
Signal Reverb(Signal dry, double seconds, size_t side);

}  // namespace packer
