#include "engine/draw/coverage.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr int kCellSide = 8;

int CellAt(float pixel, int count) { return std::clamp(static_cast<int>(pixel) / kCellSide, 0, count - 1); }

// Never reset, not even with the engine, since a texture may outlive one.
std::uint64_t NewSerial() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Coverage::Coverage(Vec2i pictureSize)
    : _cellCount((pictureSize + kCellSide - 1) / kCellSide),
      _cells(_cellCount.x * _cellCount.y),
      _serial(NewSerial()) {}

// Down each column of a row of cells first, two pixels to a word, which the compiler does many words at a
// time: what every pixel's alpha has in common, and what any one's has.
void Coverage::Add(Vec2i corner, const Pixmap& pixels) {
  static_assert(std::endian::native == std::endian::little, "the alpha is taken from the top of each half");
  _serial = NewSerial();
  const int width = pixels.size.x, pairs = width / 2;
  std::vector<std::uint64_t> all(pairs), any(pairs);
  for (int y = 0; y < pixels.size.y;) {
    const int row = (corner.y + y) / kCellSide;
    std::ranges::fill(all, ~std::uint64_t{0});
    std::ranges::fill(any, 0);
    std::uint8_t lastAll = 255, lastAny = 0;  // of an odd column at the end
    for (; y < pixels.size.y && (corner.y + y) / kCellSide == row; ++y) {
      const Pixel* line = pixels.Row(y);
      for (int i = 0; i < pairs; ++i) {
        std::uint64_t word;
        std::memcpy(&word, line + 2 * i, sizeof word);
        all[i] &= word;
        any[i] |= word;
      }
      if (width % 2) {
        lastAll &= line[width - 1].a;
        lastAny |= line[width - 1].a;
      }
    }
    for (int x = 0; x < width; ++x) {
      const int shift = x % 2 ? 56 : 24;
      const auto allAlpha = static_cast<std::uint8_t>(x < 2 * pairs ? all[x / 2] >> shift : lastAll);
      const auto anyAlpha = static_cast<std::uint8_t>(x < 2 * pairs ? any[x / 2] >> shift : lastAny);
      const std::uint8_t kinds = (allAlpha < 255 ? kClear : 0) | (anyAlpha > 0 ? kSolid : 0);
      _cells[row * _cellCount.x + (corner.x + x) / kCellSide] |= kinds;
      _whole |= kinds;
    }
  }
}

Coverage::Kind Coverage::Of(const Rect& area) const {
  if (_whole != kMixed) return static_cast<Kind>(_whole);
  const int left = CellAt(area.min.x - 1, _cellCount.x), right = CellAt(area.max.x + 1, _cellCount.x);
  const int bottom = CellAt(area.min.y - 1, _cellCount.y), top = CellAt(area.max.y + 1, _cellCount.y);
  std::uint8_t kind = 0;
  for (int y = bottom; y <= top && kind != kMixed; ++y) {
    for (int x = left; x <= right; ++x) kind |= _cells[y * _cellCount.x + x];
  }
  return static_cast<Kind>(kind);
}

}  // namespace engine
