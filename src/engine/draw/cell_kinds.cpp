/*
 * Keeps a table for the run from a picture's key to the kinds last found for it. `For` first
 * sweeps out stale entries, then stamps the wanted one with the current frame and returns it.
 */
#include "engine/draw/cell_kinds.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/tasks/clock.h"

namespace engine::CellKinds {
namespace {

struct Hash {
  std::size_t operator()(const Key& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
  }
};

struct Remembered {
  Known known;
  std::int64_t frame = 0;  // when last asked for
};

struct Memory {
  std::unordered_map<Key, Remembered, Hash> pictures;
  std::int64_t frame = -1;

  void ForgetUnused(std::int64_t now) {
    // Sweeps at the first request of a frame and not again in it. At frame 10 an entry stamped 9
    // stays and one stamped 8 goes.
    if (std::exchange(frame, now) == now) return;
    std::erase_if(pictures, [&](const auto& picture) { return picture.second.frame < now - 1; });
  }
};

}  // namespace

void Known::StartOver(const Affine& toPixels, float newMargin) {
  std::ranges::fill(kinds, 0);
  foundAt = toPixels;
  margin = newMargin;
}

Known& For(const Key& key, std::size_t cellCount) {
  Memory& memory = RunState<Memory>();
  const std::int64_t now = Clock::FrameCount();
  memory.ForgetUnused(now);
  Remembered& remembered = memory.pictures[key];
  remembered.frame = now;
  Known& known = remembered.known;
  // Replacing the whole value also drops `foundAt` and `margin`, which held for the old cells.
  if (known.kinds.size() != cellCount) known = {.kinds = std::vector<std::uint8_t>(cellCount)};
  return known;
}

}  // namespace engine::CellKinds
