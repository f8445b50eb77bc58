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

// Without a graphics card the seam between the two triangles of each block costs: strips one cell high draw a
// third slower than the same pixels in one block. So blocks are made tall where they can be: a band of rows
// is first drawn whole wherever all of a column shows, and only what is left row by row.
std::vector<PixelRect> Occlusion::BlocksThatShow(const PixelRect& area) const {
  const PixelRect cells = CellsOf(area);
  const int width = cells.Size().x;
  const auto shows = [&](int x, int y) { return _shows[(y - cells.min.y) * width + x - cells.min.x]; };
  std::vector<PixelRect> blocks;
  // Of the cells from `from` up to `to` in each row, those for which `isIn` holds.
  const auto addRuns = [&](int from, int to, const auto& isIn) {
    for (int x = cells.min.x; x < cells.max.x;) {
      if (!isIn(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < cells.max.x && isIn(x)) ++x;
      AddRun(PixelRect{Vec2i(start, from) * kCellSide, Vec2i(x, to) * kCellSide}.Intersection(area), blocks);
    }
  };
  std::vector<bool> isWhole(width);
  for (int top = cells.min.y, bottom; top < cells.max.y; top = bottom) {
    bottom = std::min((top / kBandRows + 1) * kBandRows, cells.max.y);
    for (int x = cells.min.x; x < cells.max.x; ++x) {
      bool all = true;
      for (int y = top; y < bottom && all; ++y) all = shows(x, y);
      isWhole[x - cells.min.x] = all;
    }
    addRuns(top, bottom, [&](int x) { return isWhole[x - cells.min.x]; });
    for (int y = top; y < bottom; ++y)
      addRuns(y, y + 1, [&](int x) { return !isWhole[x - cells.min.x] && shows(x, y); });
  }
  return blocks;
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
