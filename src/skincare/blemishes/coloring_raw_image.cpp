/*
 * Paints or erases a round brush stamp on the mask's picture by changing alpha alone. Stamp cuts
 * the circle into rows, and StampRow changes the pixels and tells the mask of each change.
 */
#include "skincare/blemishes/coloring_raw_image.h"

#include <algorithm>
#include <cmath>

#include "core/bus/raise_if_heard.h"
#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/mask.h"

namespace ribbon {

// The colour stays, so a later Paint need only restore the alpha.
void ColoringRawImage::SetPixelToDefaultState(Vec2i pos) {
  Pixel pixel = Picture().GetPixel(pos.x, pos.y);
  pixel.a = 0;
  Picture().SetPixel(pos.x, pos.y, pixel);
}

void ColoringRawImage::DeclareFields(Fields& fields) {
  fields("maskSprite", maskSprite);
  fields("standartBrushSize", standartBrushSize);
}

void ColoringRawImage::Stamp(Vec2 pos, Stroke stroke, int size) {
  // Asked for at the first stamp and then kept; while no mask answers, stamping does nothing.
  if (!_mask) RaiseIfHeard<IMask>([this](IMask& mask) { _mask = mask.mask(); });
  if (!_mask) return;
  const Vec2i center = PixelAt(*maskSprite, pos);
  const int half = std::min(size, Pixmap::kMaxSide) / 2;
  // Size 10 gives half 5 and radius 4.5: the middle row is 9 pixels wide and the outermost, at dy
  // 4, is 5. Sizes 2 and 3 give one pixel, and smaller ones none.
  const double radius = half - 0.5;
  for (int dy = 1 - half; dy < half; ++dy) {
    const int reach = static_cast<int>(std::sqrt(radius * radius - dy * dy));
    StampRow(center.y + dy, center.x - reach, center.x + reach, stroke);
  }
  Picture().Apply();
}

void ColoringRawImage::StampRow(int y, int firstX, int lastX, Stroke stroke) {
  IMask& mask = *_mask;
  Texture& picture = Picture();
  const std::vector<Pixel>& pixels = picture.GetPixels();
  const std::vector<float>& fullAlpha = mask.DefaultAlphaChanel();
  const bool isPainting = stroke == Stroke::Paint;
  for (int x = firstX; x <= lastX; ++x) {
    // Checked before the index is formed, since x = -1 would otherwise land in the row before.
    if (!mask.IsInBounds(x, y)) continue;
    const std::size_t index = x + y * picture.Width();
    Pixel pixel = pixels.at(index);
    // Skips pixels already in the wanted state, so overlapping stamps do not mark one twice, and
    // those that are transparent in the full picture.
    if ((pixel.a != 0) == isPainting || fullAlpha.at(index) == 0) continue;
    // Restores the original alpha, rounded: 0.5 becomes 128.
    pixel.a = isPainting ? static_cast<std::uint8_t>(fullAlpha[index] * 255 + 0.5f) : 0;
    picture.SetPixel(x, y, pixel);
    isPainting ? mask.MarkPixel(x, y) : mask.UnmarkPixel(x, y);
  }
}

Texture& ColoringRawImage::Picture() const {
  if (!maskSprite->GetSprite()) throw NullReferenceError("the mask has no picture");
  return *maskSprite->GetSprite()->GetTexture();
}

}  // namespace ribbon
