/*
 * Compares Coverage, which tells whether an area of a picture is clear, solid or both, with a slow
 * reference that looks at the pixels themselves. Random pictures and areas go through both, and a
 * second test checks that an answer already given changes when pixels are added later.
 */
#include "engine/draw/coverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace engine {
namespace {

constexpr int kCell = 8;

// What the coverage must answer: the cells of 8 pixels that the area and one pixel around it touch.
Coverage::Kind Slowly(const Pixmap& picture, const Rect& area) {
  const auto cell = [](float pixel, int side) {
    // The conversion cuts towards zero and the clamp keeps the index within the picture: a side of
    // 37 has 5 cells, 0 to 4, the last one partly filled.
    return std::clamp(static_cast<int>(pixel) / kCell, 0, (side + kCell - 1) / kCell - 1);
  };
  const int left = cell(area.min.x - 1, picture.size.x), right = cell(area.max.x + 1, picture.size.x);
  const int bottom = cell(area.min.y - 1, picture.size.y), top = cell(area.max.y + 1, picture.size.y);
  int kind = 0;
  for (int y = bottom * kCell; y < std::min((top + 1) * kCell, picture.size.y); ++y) {
    for (int x = left * kCell; x < std::min((right + 1) * kCell, picture.size.x); ++x) {
      const int alpha = picture.Row(y)[x].a;
      // A soft pixel counts as both: alpha 128 sets the clear and the solid bit.
      kind |= (alpha < 255 ? Coverage::kClear : 0) | (alpha > 0 ? Coverage::kSolid : 0);
    }
  }
  return static_cast<Coverage::Kind>(kind);
}

// Blotches of clear, solid and soft pixels, so that every kind of area occurs.
Pixmap Blotches(Vec2i size, std::mt19937& random) {
  Pixmap picture(size, {0, 0, 0, 255});
  for (int blotch = 0; blotch < 12; ++blotch) {
    const int x0 = random() % size.x, y0 = random() % size.y, side = 1 + random() % 40;
    const std::uint8_t alpha = std::array<std::uint8_t, 3>{0, 128, 255}[random() % 3];
    for (int y = y0; y < std::min(y0 + side, size.y); ++y) {
      for (int x = x0; x < std::min(x0 + side, size.x); ++x) picture.Row(y)[x].a = alpha;
    }
  }
  return picture;
}

TEST(Coverages, AnswerAsEveryPixelWouldForAnyArea) {
  std::mt19937 random(7);
  for (const Vec2i& size : {Vec2i(1, 1), Vec2i(8, 8), Vec2i(100, 37), Vec2i(131, 260)}) {
    const Pixmap picture = Blotches(size, random);
    Coverage coverage(size);
    // In two parts, as a picture that is drawn on is given.
    const int split = size.y / 2;
    Pixmap lower({size.x, std::max(split, 1)}), upper({size.x, std::max(size.y - split, 1)});
    for (int y = 0; y < size.y; ++y)
      std::copy_n(picture.Row(y), size.x, (y < split ? lower.Row(y) : upper.Row(y - split)));
    if (split > 0) coverage.Add({0, 0}, lower);
    coverage.Add({0, split}, upper);
    for (int trial = 0; trial < 400; ++trial) {
      // The far edge is included, so an area may be empty or lie on the border.
      const Vec2 a(random() % (size.x + 1), random() % (size.y + 1));
      const Vec2 b = a + Vec2(random() % 30, random() % 30) * 0.7f;
      const Rect area{a, {std::min(b.x, float(size.x)), std::min(b.y, float(size.y))}};
      ASSERT_EQ(coverage.Of(area), Slowly(picture, area))
          << size.x << "x" << size.y << " from " << area.min.x << "," << area.min.y << " to " << area.max.x
          << "," << area.max.y;
    }
  }
}

TEST(Coverages, FollowPixelsWrittenLater) {
  Pixmap picture({64, 64}, {0, 0, 0, 255});
  picture.Row(10)[10].a = 0;
  Coverage coverage(picture.size);
  coverage.Add({0, 0}, picture);
  // With the pixel around it this spans 39 to 61, that is cells 4 to 7 or pixels 32 to 63, far
  // from the clear pixel at 10, 10.
  const Rect corner{{40, 40}, {60, 60}};
  EXPECT_EQ(coverage.Of(corner), Coverage::kSolid);
  EXPECT_EQ(coverage.Of({{8, 8}, {12, 12}}), Coverage::kMixed);
  // Once asked, and then drawn on.
  coverage.Add({50, 50}, Pixmap({4, 4}));
  EXPECT_EQ(coverage.Of(corner), Coverage::kMixed);
  EXPECT_EQ(coverage.Of({{20, 20}, {30, 30}}), Coverage::kSolid);
}

}  // namespace
}  // namespace engine
