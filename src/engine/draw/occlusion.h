#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/coverage.h"

namespace engine {

// Finds what shows of each picture, when it is given them from front to back. It keeps a grid of the cells of
// the viewport that something solid already fills.
class Occlusion {
 public:
  explicit Occlusion(Vec2i viewportSize);

  // Whether all of the area, which lies in the viewport, is behind something solid.
  bool Hides(const PixelRect& area) const;

  // How many cells an area touches.
  static std::size_t CellCount(const PixelRect& area) {
    const Vec2i size = CellsOf(area).Size();
    return std::size_t(size.x) * size.y;
  }

  // The pixels of the cells that an area touches.
  static PixelRect CellsAround(const PixelRect& area) {
    const PixelRect cells = CellsOf(area);
    return {cells.min * kCellSide, cells.max * kCellSide};
  }

  // The blocks of `area` in which a picture shows. `kinds` holds its `Coverage::Kind` in each cell that the
  // area touches, row after row from the first, as far as it is known, and 0 where not:
  // `findKind(const PixelRect& cell, const PixelRect& part)` tells it in `part`, the part of the area that
  // lies in the cell. It is asked only where nothing in front hides the cell. Where the picture is solid, it
  // hides the pictures that follow.
  template <class FindKind>
  std::vector<PixelRect> Add(const PixelRect& area, std::span<std::uint8_t> kinds, FindKind findKind) {
    const PixelRect cells = CellsOf(area);
    const int width = cells.Size().x;
    _shows.resize(kinds.size());
    for (int y = cells.min.y; y < cells.max.y; ++y) {
      std::uint8_t* const isFilled = &_isFilled[y * _columns + cells.min.x];
      std::uint8_t* const kind = &kinds[(y - cells.min.y) * width];
      std::uint8_t* const shows = &_shows[(y - cells.min.y) * width];
      const int top = y * kCellSide, bottom = std::min(top + kCellSide, _size.y);
      const PixelRect rows{{area.min.x, std::max(top, area.min.y)},
                           {area.max.x, std::min(bottom, area.max.y)}};
      for (int x = 0; x < width; ++x) {
        if (isFilled[x] || kind[x]) continue;
        const int left = (cells.min.x + x) * kCellSide, right = std::min(left + kCellSide, _size.x);
        const PixelRect cell{{left, top}, {right, bottom}};
        kind[x] = findKind(cell, rows.Intersection(cell));
      }
      // Whatever lies behind a filled cell shows nothing there.
      for (int x = 0; x < width; ++x) shows[x] = !isFilled[x] && kind[x] != Coverage::kClear;
      // Only cells that the area covers whole can hide others.
      if (rows.min.y != top || rows.max.y != bottom) continue;
      const int first = area.min.x % kCellSide ? 1 : 0;
      const int end = area.max.x % kCellSide && area.max.x != _size.x ? width - 1 : width;
      for (int x = first; x < end; ++x) isFilled[x] |= kind[x] == Coverage::kSolid;
    }
    return BlocksThatShow(area);
  }

 private:
  // Smaller cells would fit more tightly, but make more triangles.
  static constexpr int kCellSide = 16;

  static PixelRect CellsOf(const PixelRect& area) {
    return {area.min / kCellSide, (area.max + kCellSide - 1) / kCellSide};
  }
  // Rows of cells are taken in bands of this many.
  static constexpr int kBandRows = 2;

  std::vector<PixelRect> BlocksThatShow(const PixelRect& area) const;

  Vec2i _size;
  int _columns;
  std::vector<std::uint8_t> _isFilled;
  std::vector<std::uint8_t> _shows;  // of the last picture added, cell by cell
};

}  // namespace engine
