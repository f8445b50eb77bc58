#pragma once

#include "packer/sound/signal.h"

namespace packer {

// Plays a line such as "C5 E5:2 -:0.5 C4+E4+G4:3 |": notes, chords and rests with their lengths in steps (1
// unless given). Bar lines are only for the reader.
Signal PlayNotes(const std::string& instrument, const std::string& notes, double seconds_per_step);

}  // namespace packer
