/*
 * Does the pixel work on pictures in memory: flipping, cropping, halving, and converting to and
 * from premultiplied alpha. Halving averages colour without regard to alpha, so `Premultiply` has
 * to come before it.
 */
#include "engine/draw/pixmap.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/base/errors.h"

namespace engine {
namespace {

// A pixel as one word, and every other channel of it: each has room there to be summed or multiplied.
using Word = std::uint32_t;
constexpr Word kEvenChannels = 0x00ff00ff;

// Sums two channels at once, each in 16 bits: four times 255 plus 2 for rounding is 1022, so none
// spills into its neighbour. The last mask drops the bits that the shift brings down from the
// channel above. Values 1, 2, 2, 2 give 9 >> 2 = 2.
Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d) {
  Word even = 0x00020002, odd = even;
  for (const Pixel pixel : {a, b, c, d}) {
    even += std::bit_cast<Word>(pixel) & kEvenChannels;
    odd += std::bit_cast<Word>(pixel) >> 8 & kEvenChannels;
  }
  return std::bit_cast<Pixel>((even >> 2 & kEvenChannels) | (odd >> 2 & kEvenChannels) << 8);
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Pixmap::Pixmap(Vec2i size, Pixel fill) : size(size) {
  if (!IsAllowedSize(size)) throw ArgumentError(fmt::format("a picture cannot be {} by {}", size.x, size.y));
  pixels.assign(size.x * size.y, fill);
}

void Pixmap::FlipRows() {
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(Row(y), Row(y + 1), Row(size.y - 1 - y));
}

Pixmap Pixmap::Cropped(const PixelRect& area) const {
  if (area.min.x < 0 || area.min.y < 0 || area.max.x > size.x || area.max.y > size.y) {
    throw OutOfRangeError("the area lies outside the picture");
  }
  // An empty area passes the check above, but the constructor throws `ArgumentError` for it.
  Pixmap part(area.Size());
  for (int y = 0; y < part.size.y; ++y)
    std::copy_n(Row(area.min.y + y) + area.min.x, part.size.x, part.Row(y));
  return part;
}

Pixmap Pixmap::Halved() const {
  Pixmap half((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const Pixel* lower = Row(2 * y);
    // An odd last row is paired with itself: at height 5, row 2 reads row 4 twice.
    const Pixel* upper = Row(std::min(2 * y + 1, size.y - 1));
    Pixel* out = half.Row(y);
    const int pairs = size.x / 2, last = size.x - 1;
    for (int x = 0; x < pairs; ++x)
      out[x] = MeanOf(lower[2 * x], lower[2 * x + 1], upper[2 * x], upper[2 * x + 1]);
    if (size.x % 2 == 1) out[pairs] = MeanOf(lower[last], lower[last], upper[last], upper[last]);
  }
  return half;
}

void Pixmap::Premultiply() {
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    const auto scaled = [&](unsigned c) { return static_cast<std::uint8_t>((c * p.a + 127) / 255); };
    p = p.a == 0 ? Pixel{} : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
  }
}

void Pixmap::Unpremultiply() {
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    const auto scaled = [&](int c) {
      // Colour above its alpha would exceed 255, hence the limit. Rounding loses a little: 200 at
      // alpha 128 premultiplies to 100 and returns as 199.
      return static_cast<std::uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a));
    };
    p = p.a == 0 ? Pixel{} : Pixel{scaled(p.r), scaled(p.g), scaled(p.b), p.a};
  }
}

}  // namespace engine
