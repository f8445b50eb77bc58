#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// What a picture holds in each cell of the viewport that it covers, kept from one frame to the next. Most
// pictures lie where they lay or sway a little, and finding out again would read their coverage, which is
// seldom in a cache.
namespace CellKinds {

// All that the kinds depend on but the picture's exact place: its coverage, its part of it, the cells it
// touches, its clip and whether its tint is solid.
using Key = std::array<std::uint32_t, 15>;

struct Known {
  // Row after row, as far as they are known: 0 for a cell still to be found out.
  std::vector<std::uint8_t> kinds;
  // Where the picture lay when they were found. None for kinds that no frame has found yet.
  std::optional<Affine> foundAt;
  // How far, in pixels, the picture may have moved since then with the kinds still true. Until it first
  // moves they are found for its place alone, and fit it most tightly.
  float margin = 0;

  void StartOver(const Affine& toPixels, float newMargin);
};

// Valid until the next call. What no frame has asked for since the last is forgotten.
Known& For(const Key& key, std::size_t cellCount);

}  // namespace CellKinds
}  // namespace engine
