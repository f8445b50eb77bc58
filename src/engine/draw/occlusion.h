#pragma once

#include <algorithm>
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

  // The blocks of `area` in which a picture shows. `kindOf(const PixelRect& cell, const PixelRect& part,
  // std::size_t index)` tells its `Coverage::Kind` in `part`, the part of the area that lies in the cell,
  // which it counts row after row from the first that the area touches. Where it is solid, it hides the
  // pictures that follow.
  template <class KindOf>
  std::vector<PixelRect> Add(const PixelRect& area, KindOf kindOf) {
    const PixelRect cells = CellsOf(area);
    _shows.assign(CellCount(area), false);
    std::size_t index = 0;
    for (int y = cells.min.y; y < cells.max.y; ++y) {
      std::uint8_t* const isFilled = &_isFilled[y * _columns];
      const int top = y * kCellSide, bottom = std::min(top + kCellSide, _size.y);
      const int partTop = std::max(top, area.min.y), partBottom = std::min(bottom, area.max.y);
      const bool spansCell = partTop == top && partBottom == bottom;
      for (int x = cells.min.x; x < cells.max.x; ++x, ++index) {
        // Whatever lies behind a filled cell shows nothing there.
        if (isFilled[x]) continue;
        const int left = x * kCellSide, right = std::min(left + kCellSide, _size.x);
        const PixelRect cell{{left, top}, {right, bottom}};
        const PixelRect part{{std::max(left, area.min.x), partTop},
                             {std::min(right, area.max.x), partBottom}};
        const Coverage::Kind kind = kindOf(cell, part, index);
        if (kind == Coverage::kSolid && spansCell && part.min.x == left && part.max.x == right)
          isFilled[x] = true;
        _shows[index] = kind != Coverage::kClear;
      }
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
  static constexpr int kBandRows = 4;

  std::vector<PixelRect> BlocksThatShow(const PixelRect& area) const;
  static void AddRun(const PixelRect& run, std::vector<PixelRect>& blocks);

  Vec2i _size;
  int _columns;
  std::vector<std::uint8_t> _isFilled;
  std::vector<bool> _shows;  // of the last picture added, cell by cell
};

}  // namespace engine
