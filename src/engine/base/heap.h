#pragma once

namespace engine {

// Pictures come and go in blocks of megabytes. Left to itself, the allocator hands each back to the system,
// and taking fresh pages again costs more than decoding into them.
void KeepFreedMemory();
// Hands back what has been kept.
void ReturnFreedMemory();

}  // namespace engine
