/*
 * Turns drawings into pictures: renders them, trims clear borders and records where the kept
 * pixels and the pivot lie, in pixels. A sprite's record keeps the untrimmed size and the offset
 * of the kept part, while a piece's record describes the kept part alone and expresses its
 * position through the pivot.
 */
#include "packer/picture/picture.h"

#include <cmath>

#include "packer/base/problems.h"

namespace packer {
namespace {

Json Record(const Box& untrimmed, const Box& kept, double pivot_x, double pivot_y, double pixels_per_unit) {
  return {{"size", {std::lround(untrimmed.width), std::lround(untrimmed.height)}},
          {"offset", {std::lround(kept.x), std::lround(kept.y)}},
          {"pivot", {Rounded(pivot_x), Rounded(pivot_y)}},
          {"pixelsPerUnit", pixels_per_unit}};
}

// One clear pixel stays around the ink, so that filtering fades the edge out instead of cutting it.
Box Trimmed(const Image& image) {
  const Box ink = image.Ink();
  // A picture without ink still gets one pixel, since an image can't be cropped to nothing useful.
  return ink.Empty() ? Box{0, 0, 1, 1} : ink.Grown(1).Within(image.Whole());
}

}  // namespace

Picture DrawSprite(const Drawing& drawing) {
  const double scale = drawing.PixelsPerWorldUnit() / 100;
  const Box& view = drawing.ViewBox();
  const Image image = drawing.Render(view, scale);
  if (image.Ink().Empty()) throw ContentError(drawing.File(), "nothing is drawn inside the viewBox");

  const auto border = Blaming(drawing.File(), [&] { return drawing.Root().Numbers("data-border"); });
  // The first and third margins are horizontal, the others vertical, all in SVG units: 10 20 10 20
  // needs a view at least 20 wide and 40 high.
  if (!border.empty() &&
      (border.size() != 4 || border[0] + border[2] > view.width || border[1] + border[3] > view.height)) {
    throw ContentError(drawing.File(), "data-border must be four margins that fit the picture");
  }
  const bool alone = drawing.Root().Text("data-alone") == "yes";
  // Border margins count from the outer edges, so a picture with a border isn't trimmed.
  const Box kept = alone || !border.empty() ? image.Whole() : Trimmed(image);
  Picture picture{image.Cropped(kept),
                  Record(image.Whole(), kept, -view.x * scale, -view.y * scale, drawing.PixelsPerWorldUnit()),
                  alone};
  for (const double margin : border) picture.record["border"].push_back(std::lround(margin * scale));
  return picture;
}

Picture DrawPiece(const Drawing& drawing, size_t piece, double highest_density) {
  const double density = std::min(drawing.PixelsPerWorldUnit(piece), highest_density), scale = density / 100;
  // Pieces of one density share one pixel grid, so that their edges meet exactly.
  Box area = drawing.RoughInk(piece).Scaled(scale);
  // Corners snap to whole pixels. The extra pixel covers what rounding the corner down takes from
  // the far side: from 10.7 with width 5.9 the ink ends at 16.6, but 10 + 6 would stop at 16.
  area = {std::floor(area.x), std::floor(area.y), std::ceil(area.width) + 1, std::ceil(area.height) + 1};
  const Image image = drawing.Render(area.Scaled(1 / scale), scale, piece);
  const Box kept = Trimmed(image);
  // The pivot is the SVG origin seen from the kept corner: with the area at -30 and 2 pixels
  // trimmed, it is 28.
  return {image.Cropped(kept), Record(kept, {}, -area.x - kept.x, -area.y - kept.y, density), false, true};
}

Picture Centred(const Image& image, double pixels_per_unit) {
  return {image, Record(image.Whole(), {}, image.Width() / 2.0, image.Height() / 2.0, pixels_per_unit), true,
          true};
}

}  // namespace packer
