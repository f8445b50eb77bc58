#pragma once

#include <utility>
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

  // The blocks of `area` in which a picture shows. `kindOf(const PixelRect& part, std::size_t cell)` tells
  // its `Coverage::Kind` in the part of the area that lies in a cell, which it counts row after row from the
  // first that the area touches. Where it is solid, it hides the pictures that follow.
  template <class KindOf>
  std::vector<PixelRect> Add(const PixelRect& area, KindOf kindOf) {
    std::vector<PixelRect> blocks;
    const PixelRect cells = CellsOf(area);
    std::size_t index = 0;
    for (int y = cells.min.y; y < cells.max.y; ++y) {
      PixelRect run;
      for (int x = cells.min.x; x < cells.max.x; ++x, ++index) {
        std::uint8_t& isFilled = _isFilled[y * _columns + x];
        const PixelRect cell = PixelsOf({x, y}), part = cell.Intersection(area);
        const Coverage::Kind kind = isFilled ? Coverage::kClear : kindOf(part, index);
        if (kind == Coverage::kSolid && part == cell) isFilled = true;
        if (kind != Coverage::kClear) {
          run = {run.IsEmpty() ? part.min : run.min, part.max};
        } else if (!run.IsEmpty()) {
          AddRun(std::exchange(run, {}), blocks);
        }
      }
      if (!run.IsEmpty()) AddRun(run, blocks);
    }
    return blocks;
  }

 private:
  // Smaller cells would fit more tightly, but make more triangles.
  static constexpr int kCellSide = 16;

  static PixelRect CellsOf(const PixelRect& area) {
    return {area.min / kCellSide, (area.max + kCellSide - 1) / kCellSide};
  }
  PixelRect PixelsOf(Vec2i cell) const {
    return PixelRect{cell * kCellSide, (cell + 1) * kCellSide}.Intersection({{0, 0}, _size});
  }
  static void AddRun(const PixelRect& run, std::vector<PixelRect>& blocks);

  Vec2i _size;
  int _columns;
  std::vector<std::uint8_t> _isFilled;
};

}  // namespace engine
