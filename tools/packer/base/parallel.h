#pragma once

#include <cstddef>
#include <functional>

namespace packer {

// Calls `work` for 0 to count - 1 on whichever cores are idle. Calls may nest. When some throw, the error of
// the lowest index is rethrown after all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace packer
