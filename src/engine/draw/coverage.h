#pragma once

#include <vector>

#include "engine/draw/pixmap.h"

namespace engine {

// A coarse map of where a picture isn't clear. Most of a sleeve's or a trimming's rectangle is, and without a
// graphics card a clear pixel costs as much as any other.
class Coverage {
 public:
  explicit Coverage(Vec2i pictureSize);

  // Notes pixels that have been written at that place.
  void Add(Vec2i corner, const Pixmap& pixels);

  // Corners, three to a triangle, that cover all that can be seen of an area; in the picture's pixels.
  // Neighbouring triangles share their corners, so that no crack opens when they are turned.
  std::vector<Vec2> Triangles(const Rect& area) const;

 private:
  std::vector<float> RunEnds(int row, const Rect& area) const;

  Vec2i _cellCount;
  std::vector<std::uint8_t> _isCovered;
};

}  // namespace engine
