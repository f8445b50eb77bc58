#include "engine/draw/coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Flatter cells would fit more tightly, but the pixels along each triangle's edges are shaded twice.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 32;

// The corners along one long side of a run: its own two, and between them those of the runs that touch it.
void FindSide(float left, float right, const std::vector<float>& neighbourEnds, std::vector<float>& side) {
  side.assign(1, left);
  for (const float x : neighbourEnds) {
    if (x > left && x < right) side.push_back(x);
  }
  side.push_back(right);
}

void Stitch(const std::vector<float>& lower, float bottom, const std::vector<float>& upper, float top,
            std::vector<Vec2>& corners) {
  for (std::size_t i = 0, j = 0; i + 1 < lower.size() || j + 1 < upper.size();) {
    corners.emplace_back(lower[i], bottom);
    corners.emplace_back(upper[j], top);
    const bool isLowerNext = j + 1 == upper.size() || (i + 1 < lower.size() && lower[i + 1] <= upper[j + 1]);
    corners.push_back(isLowerNext ? Vec2(lower[++i], bottom) : Vec2(upper[++j], top));
  }
}

}  // namespace

Coverage::Coverage(Vec2i pictureSize)
    : _cellCount(pictureSize / Vec2i(kCellWidth, kCellHeight) + 1), _isCovered(_cellCount.x * _cellCount.y) {}

// Filtering carries each pixel into its neighbours, so their cells count too.
void Coverage::Add(Vec2i corner, const Pixmap& pixels) {
  for (int y = 0; y < pixels.size.y; ++y) {
    std::uint8_t* below = &_isCovered[std::max(corner.y + y - 1, 0) / kCellHeight * _cellCount.x];
    std::uint8_t* above = &_isCovered[(corner.y + y + 1) / kCellHeight * _cellCount.x];
    const Pixel* row = pixels.Row(y);
    for (int x = 0; x < pixels.size.x; ++x) {
      if (row[x].a == 0) continue;
      const int left = std::max(corner.x + x - 1, 0) / kCellWidth, right = (corner.x + x + 1) / kCellWidth;
      below[left] = below[right] = above[left] = above[right] = true;
    }
  }
}

// Where each run of covered cells in a row begins and ends.
std::vector<float> Coverage::RunEnds(int row, const Rect& area) const {
  std::vector<float> ends;
  if (row >= _cellCount.y) return ends;
  for (int x = static_cast<int>(area.min.x) / kCellWidth; x < _cellCount.x && x * kCellWidth < area.max.x;
       ++x) {
    const bool isInRun = ends.size() % 2 == 1;
    if (_isCovered[row * _cellCount.x + x] != isInRun)
      ends.push_back(std::max<float>(x * kCellWidth, area.min.x));
  }
  if (ends.size() % 2 == 1) ends.push_back(area.max.x);
  return ends;
}

std::vector<Vec2> Coverage::Triangles(const Rect& area) const {
  std::vector<Vec2> corners;
  int row = static_cast<int>(area.min.y) / kCellHeight;
  std::vector<float> below, ends = RunEnds(row, area), lower, upper;
  for (; row * kCellHeight < area.max.y; ++row) {
    const float bottom = std::max<float>(row * kCellHeight, area.min.y);
    const float top = std::min<float>((row + 1) * kCellHeight, area.max.y);
    std::vector<float> above = RunEnds(row + 1, area);
    for (std::size_t i = 0; i < ends.size(); i += 2) {
      FindSide(ends[i], ends[i + 1], below, lower);
      FindSide(ends[i], ends[i + 1], above, upper);
      Stitch(lower, bottom, upper, top, corners);
    }
    below = std::move(ends);
    ends = std::move(above);
  }
  return corners;
}

}  // namespace engine
