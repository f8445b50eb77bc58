#include "engine/draw/occlusion.h"

#include <algorithm>
#include <array>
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

// Without a graphics card each block costs the rasteriser about as much as this many cells more: splitting
// every block of a busy page in two made its frames a millisecond longer.
constexpr int kBlockInCells = 3;

// Strips one cell high also draw a third slower than the same pixels in one block, so blocks are made tall
// where they can be. Rows are taken in bands. A stretch of a band in which something shows is drawn whole if
// that adds fewer cells than it saves blocks: what it adds is clear, or hidden by something drawn later, so
// no pixel changes. Otherwise the band is drawn whole wherever all of a column shows, and the rest row by
// row.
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
  // Calls `use(start, stop)` for each run of cells from `left` to `right` for which `row` holds 1 rather
  // than 0. Most of a row is one or the other.
  const auto forRuns = [](const std::uint8_t* row, int left, int right, auto use) {
    const std::uint8_t* const end = row + right;
    for (const std::uint8_t* start = row + left; (start = Find(start, end, 1)) != end;) {
      const std::uint8_t* const stop = Find(start, end, 0);
      use(static_cast<int>(start - row), static_cast<int>(stop - row));
      start = stop;
    }
  };
  // The runs that a stretch of a band would be drawn in, unless whole: from, to, left and right, in cells.
  std::vector<std::array<int, 4>> pieces;
  std::vector<std::uint8_t> any(width), whole(width), rest(width);
  for (int top = cells.min.y, bottom; top < cells.max.y; top = bottom) {
    bottom = std::min((top / kBandRows + 1) * kBandRows, cells.max.y);
    std::erase_if(growing, [&](std::size_t index) { return blocks[index].max.y < top * kCellSide; });
    const auto shows = [&](int y) { return &_shows[(y - cells.min.y) * width]; };
    std::copy_n(shows(top), width, whole.begin());
    std::copy_n(shows(top), width, any.begin());
    for (int y = top + 1; y < bottom; ++y) {
      const std::uint8_t* row = shows(y);
      for (int x = 0; x < width; ++x) {
        whole[x] &= row[x];
        any[x] |= row[x];
      }
    }
    forRuns(any.data(), 0, width, [&](int left, int right) {
      pieces.clear();
      forRuns(whole.data(), left, right,
              [&](int start, int stop) { pieces.push_back({top, bottom, start, stop}); });
      int shown = 0;
      for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row = shows(y);
        for (int x = left; x < right; ++x) {
          rest[x] = row[x] & !whole[x];
          shown += row[x];
        }
        forRuns(rest.data(), left, right,
                [&](int start, int stop) { pieces.push_back({y, y + 1, start, stop}); });
      }
      const int added = (bottom - top) * (right - left) - shown;
      if ((std::ssize(pieces) - 1) * kBlockInCells > added) return add(top, bottom, left, right);
      for (const auto& [from, to, pieceLeft, pieceRight] : pieces) add(from, to, pieceLeft, pieceRight);
    });
  }
  return blocks;
}

}  // namespace engine
