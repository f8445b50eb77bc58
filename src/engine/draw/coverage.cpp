#include "engine/draw/coverage.h"

#include <algorithm>
#include <atomic>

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

void Coverage::Add(Vec2i corner, const Pixmap& pixels) {
  _serial = NewSerial();
  std::vector<std::uint8_t> columns;
  for (int y = 0; y < pixels.size.y;) {
    // Down each column of a row of cells first, which the compiler can do many columns at a time.
    const int row = (corner.y + y) / kCellSide, width = pixels.size.x;
    columns.assign(width, 0);
    std::uint8_t* kinds = columns.data();
    for (; y < pixels.size.y && (corner.y + y) / kCellSide == row; ++y) {
      const Pixel* line = pixels.Row(y);
      for (int x = 0; x < width; ++x)
        kinds[x] |= (line[x].a < 255 ? kClear : 0) | (line[x].a > 0 ? kSolid : 0);
    }
    for (int x = 0; x < width; ++x) {
      _cells[row * _cellCount.x + (corner.x + x) / kCellSide] |= kinds[x];
      _whole |= kinds[x];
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
