#pragma once

#include "bench/bench_player.h"

namespace bench {

// From the first start, through a doll's whole skin care, every page of her wardrobe and her photo, and home
// again. Returns the lengths of all frames but the loading ones.
//
// A loading frame is one behind the loading circle: from the launch to the end of start-up, and from the tap
// on a doll until her face is on screen. Every other frame counts, whatever it reads, decodes or saves.
Samples PlayThrough(BenchPlayer& player);

// Taps the centred doll, and returns the frames from the finger's lifting to the first that shows skin care.
Samples OpenCentredDoll(BenchPlayer& player);

// On the dress-up screen: leaves her in her dress, and adds a pet and one of everything that goes with it.
void WearEverything(BenchPlayer& player);

}  // namespace bench
