#pragma once

#include "bench/bench_player.h"

// Each of these runs in a fresh process, without the server.
namespace bench {

double FrameRatio(const Setup& setup);
double FrameP99(const Setup& setup);
double LogicP99(const Setup& setup);
double CarouselRatio(const Setup& setup);
double DownloadFrameMillis(const Setup& setup);

double FirstFrameRatio(const Setup& setup);
double OpenDollMillis(const Setup& setup);
double BrushStepMillis(const Setup& setup);
// For `FirstFrameRatio`: starts as the game's own program does, and tells when the first frame was finished.
double FirstFrameTime(const Setup& setup);

double PeakMemory(const Setup& setup);
double MemoryGrowth(const Setup& setup);

}  // namespace bench
