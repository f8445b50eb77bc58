#pragma once

#include <string>

#include "bench/samples.h"
#include "engine/base/math.h"

namespace bench {

// Runs a program from this one's folder to its end, and returns the numbers that it printed. Throws when it
// fails.
Samples RunProgram(const std::string& name, std::vector<std::string> arguments);

// When its first frame was finished, and then the lengths of that many more.
Samples RunBareLoop(engine::Vec2i size, int frames);

// This process's resident memory, now and at its highest.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace bench
