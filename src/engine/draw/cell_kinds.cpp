#include "engine/draw/cell_kinds.h"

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

struct Known {
  std::vector<std::uint8_t> kinds;
  std::int64_t frame = 0;  // when last asked for
};

struct Memory {
  std::unordered_map<Key, Known, Hash> pictures;
  std::int64_t frame = -1;

  void ForgetUnused(std::int64_t now) {
    if (std::exchange(frame, now) == now) return;
    std::erase_if(pictures, [&](const auto& picture) { return picture.second.frame < now - 1; });
  }
};

}  // namespace

std::span<std::uint8_t> For(const Key& key, std::size_t cellCount) {
  Memory& memory = RunState<Memory>();
  const std::int64_t now = Clock::FrameCount();
  memory.ForgetUnused(now);
  Known& known = memory.pictures[key];
  known.frame = now;
  if (known.kinds.size() != cellCount) known.kinds.assign(cellCount, 0);
  return known.kinds;
}

}  // namespace engine::CellKinds
