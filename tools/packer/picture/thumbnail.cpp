/*
 * Draws tinted pieces into one small centred picture. Frame picks the area to show, Compose
 * renders the pieces over one another at a common scale, and the result is either cut to a circle
 * or trimmed and its middle gap narrowed. Thumbnail then fits that into the final square inside a
 * TextureSet.
 */
#include "packer/picture/thumbnail.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "packer/base/problems.h"

namespace packer {
namespace {

constexpr int kSide = 240;
constexpr double kFilledSide = kSide * 0.92;
constexpr double kWorkingSide = 640;  // Drawn larger first, since trimming may leave only a part of it.

Image Compose(const std::vector<TintedPiece>& pieces, const Box& area) {
  // The longer side of the area becomes 640 pixels. Every piece gets the same area and scale, so
  // all of them line up at 0, 0. There must be at least one piece.
  const double scale = kWorkingSide / std::max(area.width, area.height);
  std::optional<Image> whole;
  for (const TintedPiece& piece : pieces) {
    Image image = piece.drawing->Render(area, scale, piece.index);
    image.Multiply(piece.tint);
    if (whole) {
      whole->Draw(image, 0, 0);
    } else {
      whole = image;
    }
  }
  return *whole;
}

bool IsColumnClear(const Image& image, int x) {
  for (int y = 0; y < image.Height(); ++y) {
    if (image.Alpha(x, y) > 8) return false;
  }
  return true;
}

// Widens a clear strip from the middle column outwards and shortens it to a sixth of the remaining
// columns. With 640 columns clear from 200 to 440, rest is 400 and excess 240 - 66 = 174, so the
// result is 466 wide.
Image CloseTheGap(const Image& image) {
  int left = image.Width() / 2, right = left;
  while (left > 0 && IsColumnClear(image, left - 1)) --left;
  while (right < image.Width() && IsColumnClear(image, right)) ++right;
  const int rest = image.Width() - (right - left);
  const int excess = right - left - rest / 6;
  if (excess <= 0 || rest == 0) return image;

  Image closed(image.Width() - excess, image.Height());
  const Box all = image.Whole();
  closed.Draw(image.Cropped({0, 0, 1.0 * left, all.height}), 0, 0);
  closed.Draw(image.Cropped({1.0 * right, 0, all.width - right, all.height}), right - excess, 0);
  return closed;
}

Image CutRound(const Image& image) {
  Image round(image.Width(), image.Height());
  const Image::Pen pen = round.NewPen();
  const double radius = image.Width() / 2.0;
  cairo_set_source_surface(pen.get(), image.Surface(), 0, 0);
  cairo_arc(pen.get(), radius, radius, radius, 0, 2 * std::numbers::pi);
  cairo_fill(pen.get());
  return round;
}

Image Frame(const std::vector<TintedPiece>& pieces, Framing framing) {
  Box area;
  for (const TintedPiece& piece : pieces) {
    if (piece.is_subject || framing == Framing::kWhole)
      area = area.United(piece.drawing->RoughInk(piece.index));
  }
  if (area.Empty()) throw std::runtime_error("nothing is drawn, so there can be no thumbnail");
  if (framing == Framing::kCloseUp) {
    // A circle as wide as the diagonal holds the whole box: 300 by 400 gives a side of 510.
    const double side = std::hypot(area.width, area.height) * 1.02;
    const Box square{area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side};
    return CutRound(Compose(pieces, square));
  }
  const Image image = Compose(pieces, area);
  return CloseTheGap(image.Cropped(image.Ink()));
}

}  // namespace

TextureSet Thumbnail(Cache& cache, const std::vector<TintedPiece>& pieces, Framing framing) {
  // Has to name whatever changes the picture, including the order of the pieces.
  std::string inputs = fmt::format("thumbnail {}", static_cast<int>(framing));
  for (const TintedPiece& piece : pieces) {
    inputs += fmt::format(" {} {} {} {}", piece.drawing->Fingerprint(), piece.index, piece.tint.Text(),
                          piece.is_subject);
  }
  return TextureSet(cache, inputs, 1, [&](size_t) {
    const Image framed = Frame(pieces, framing);
    // A 640 by 320 picture becomes 220.8 by 110.4, placed at 9.6, 64.8.
    const Box size = framed.Whole().Scaled(kFilledSide / std::max(framed.Width(), framed.Height()));
    Image thumbnail(kSide, kSide);
    thumbnail.Draw(framed, {(kSide - size.width) / 2, (kSide - size.height) / 2, size.width, size.height});
    return Centred(thumbnail, kSide / 2.0);
  });
}

}  // namespace packer
