#include "engine/draw/occlusion.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

const std::uint8_t* Find(const std::uint8_t* from, const std::uint8_t* end, std::uint8_t value) {
  const void* found = std::memchr(from, value, end - from);
  return found ? static_cast<const std::uint8_t*>(found) : end;
}

}  // namespace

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
  std::vector<PixelRect> blocks;
  // Those that may still grow, which reach down to the band being made. A run that continues one of the same
  // width makes it taller.
  std::vector<std::size_t> growing;
  const auto add = [&](int from, int to, int left, int right) {
    const PixelRect run =
        PixelRect{Vec2i(cells.min.x + left, from) * kCellSide, Vec2i(cells.min.x + right, to) * kCellSide}
            .Intersection(area);
    for (const std::size_t index : growing) {
      PixelRect& block = blocks[index];
      if (block.max.y != run.min.y || block.min.x != run.min.x || block.max.x != run.max.x) continue;
      block.max.y = run.max.y;
      return;
    }
    growing.push_back(blocks.size());
    blocks.push_back(run);
  };
  // The runs of cells for which `row` holds 1 rather than 0. Most of a row is one or the other.
  const auto addRuns = [&](const std::vector<std::uint8_t>& row, int from, int to) {
    const std::uint8_t *const begin = row.data(), *const end = begin + width;
    for (const std::uint8_t* start = begin; (start = Find(start, end, 1)) != end;) {
      const std::uint8_t* const stop = Find(start, end, 0);
      add(from, to, static_cast<int>(start - begin), static_cast<int>(stop - begin));
      start = stop;
    }
  };
  std::vector<std::uint8_t> whole(width), rest(width);
  for (int top = cells.min.y, bottom; top < cells.max.y; top = bottom) {
    bottom = std::min((top / kBandRows + 1) * kBandRows, cells.max.y);
    std::erase_if(growing, [&](std::size_t index) { return blocks[index].max.y < top * kCellSide; });
    const auto shows = [&](int y) { return &_shows[(y - cells.min.y) * width]; };
    std::copy_n(shows(top), width, whole.begin());
    for (int y = top + 1; y < bottom; ++y) {
      const std::uint8_t* row = shows(y);
      for (int x = 0; x < width; ++x) whole[x] &= row[x];
    }
    addRuns(whole, top, bottom);
    for (int y = top; y < bottom; ++y) {
      const std::uint8_t* row = shows(y);
      for (int x = 0; x < width; ++x) rest[x] = row[x] & !whole[x];
      addRuns(rest, y, y + 1);
    }
  }
  return blocks;
}

}  // namespace engine
