#pragma once

#include <vector>

#include "engine/draw/pixmap.h"

namespace engine {

// A coarse map of where a picture is clear and where it is solid. Most of a sleeve's or a trimming's
// rectangle is one or the other, and without a graphics card every pixel that need not be drawn counts.
class Coverage {
 public:
  // What the pixels of an area are, taken together.
  enum Kind : std::uint8_t { kClear = 1, kSolid = 2, kMixed = kClear | kSolid };

  explicit Coverage(Vec2i pictureSize);

  // Notes pixels that have been written at that place. What they replace still counts.
  void Add(Vec2i corner, const Pixmap& pixels);

  bool IsAllSolid() const { return _whole == kSolid; }
  // Differs from that of every other coverage, and changes with each `Add`.
  std::uint64_t Serial() const { return _serial; }
  // Of an area within the picture, in pixels, and of the neighbours that filtering carries into it.
  Kind Of(const Rect& area) const;

 private:
  Vec2i _cellCount;
  std::vector<std::uint8_t> _cells;
  std::uint8_t _whole = 0;
  std::uint64_t _serial;
};

}  // namespace engine
