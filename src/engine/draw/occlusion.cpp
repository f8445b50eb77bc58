#include "engine/draw/occlusion.h"

#include <algorithm>

namespace engine {

Occlusion::Occlusion(Vec2i viewportSize)
    : _size(viewportSize),
      _columns(CellsOf({{0, 0}, _size}).max.x),
      _isFilled(_columns * CellsOf({{0, 0}, _size}).max.y) {}

bool Occlusion::Hides(const PixelRect& area) const {
  const PixelRect cells = CellsOf(area);
  for (int y = cells.min.y; y < cells.max.y; ++y) {
    const std::uint8_t* row = &_isFilled[y * _columns];
    if (std::find(row + cells.min.x, row + cells.max.x, false) != row + cells.max.x) return false;
  }
  return true;
}

// A run that continues a block of the same width makes it taller.
void Occlusion::AddRun(const PixelRect& run, std::vector<PixelRect>& blocks) {
  const auto block = std::find_if(blocks.rbegin(), blocks.rend(), [&](const PixelRect& other) {
    return other.max.y == run.min.y && other.min.x == run.min.x && other.max.x == run.max.x;
  });
  if (block == blocks.rend()) {
    blocks.push_back(run);
  } else {
    block->max.y = run.max.y;
  }
}

}  // namespace engine
