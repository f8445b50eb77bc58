#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// A block of pixels. `max` lies just outside it.
struct PixelRect {
  Vec2i min;
  Vec2i max;

  Vec2i Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  PixelRect Union(const PixelRect& other) const;
  PixelRect Intersection(const PixelRect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const PixelRect&) const = default;
};

// Pixels in memory, with rows from the bottom.
struct Pixmap {
  static constexpr int kMaxSide = 4096;

  static bool IsAllowedSize(Vec2i s) { return s.x > 0 && s.y > 0 && s.x <= kMaxSide && s.y <= kMaxSide; }

  Pixmap() = default;
  // Throws `ArgumentError` unless both sides are from 1 to `kMaxSide`.
  explicit Pixmap(Vec2i size, Pixel fill = {});

  Pixel* Row(int y) { return pixels.data() + y * size.x; }
  const Pixel* Row(int y) const { return pixels.data() + y * size.x; }

  void FlipRows();
  Pixmap Cropped(const PixelRect& area) const;
  // Each pixel the mean of four; odd sides round up. Right for premultiplied pixels only.
  Pixmap Halved() const;
  void Premultiply();
  void Unpremultiply();

  Vec2i size;
  std::vector<Pixel> pixels;
};

}  // namespace engine
