#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

// What a picture holds in each cell of the viewport that it covers, kept from one frame to the next. Most
// pictures lie where they lay, and finding out again would read their coverage, which is seldom in a cache.
namespace CellKinds {

// All that the kinds depend on: the picture's coverage, its place, its clip and whether its tint is solid.
using Key = std::array<std::uint32_t, 17>;

// The kinds of a picture's cells, row after row, as far as they are known: 0 for a cell still to be found
// out. Valid until the next call. What no frame has asked for since the last is forgotten.
std::span<std::uint8_t> For(const Key& key, std::size_t cellCount);

}  // namespace CellKinds
}  // namespace engine
