/*
 * Turns a laid-out text into a texture. Of caps the scale, rasterizes the lines in runs of one
 * font and stamps their coverage into the alpha of a white picture with a margin. If there is an
 * outline, Grow widens that coverage and AddOutline mixes both colours into the pixels. The place
 * returned with the texture is in layout units, so the caller needn't know the scale that was
 * used.
 */
#include "engine/draw/text_picture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMaxFontPixels = 400;
// For the longer side of the block of lines, in pixels; the margin comes on top.
constexpr float kMaxExtent = 3000;
// In font sizes: what centres capitals on their line, and the room for accents and tails around it.
constexpr float kBaseline = 0.13f;
constexpr float kOverhang = 0.25f;
constexpr float kMaxOutline = 0.2f;

// Neighbouring letters from the same font become one strip; a letter without a font is left out.
std::vector<Font::Strip> RasterizeLine(std::u32string_view line, const FontChain& fonts, float size) {
  std::vector<Font::Strip> strips;
  while (!line.empty()) {
    const Font* font = fonts.For(line[0]);
    std::size_t length = 1;
    while (length < line.size() && fonts.For(line[length]) == font) ++length;
    if (font) strips.push_back(font->Rasterize(line.substr(0, length), size));
    line.remove_prefix(length);
  }
  return strips;
}

// Clips the strip to the picture. Taking the larger alpha keeps a strip from erasing a neighbour
// that it overlaps.
void Stamp(const Pixmap& strip, Vec2i corner, Pixmap& picture) {
  for (int y = std::max(0, -corner.y); y < std::min(strip.size.y, picture.size.y - corner.y); ++y) {
    const Pixel* from = strip.Row(y);
    Pixel* to = picture.Row(corner.y + y);
    for (int x = std::max(0, -corner.x); x < std::min(strip.size.x, picture.size.x - corner.x); ++x) {
      to[corner.x + x].a = std::max(to[corner.x + x].a, from[x].a);
    }
  }
}

// How much of each pixel lies within `radius` of the letters: a soft disc around each pixel of their edges.
std::vector<float> Grow(const Pixmap& letters, float radius) {
  // A radius of 2.5 gives a reach of 3 and a disc 7 pixels wide. Letters nearer than that to the
  // picture's edge are skipped, since their disc would run outside the array.
  const int reach = static_cast<int>(radius) + 1, side = 2 * reach + 1, width = letters.size.x;
  std::vector<float> disc;
  for (int i = 0; i < side * side; ++i)
    disc.push_back(radius - std::hypot(i % side - reach, i / side - reach));

  std::vector<float> cover(letters.pixels.size());
  for (int y = reach; y < letters.size.y - reach; ++y) {
    for (int x = reach; x < width - reach; ++x) {
      const Pixel* p = letters.Row(y) + x;
      if (p->a == 0) continue;
      // Inside a letter no disc is needed, as the edge pixels reach further out.
      if (p[-1].a && p[1].a && p[-width].a && p[width].a) {
        cover[y * width + x] = 1;
        continue;
      }
      // A half covered edge pixel carries the outline half a pixel less far.
      const float depth = p->a / 255.f;
      for (int row = 0; row < side; ++row) {
        float* out = &cover[(y - reach + row) * width + x - reach];
        for (int i = 0; i < side; ++i) out[i] = std::max(out[i], disc[row * side + i] + depth);
      }
    }
  }
  return cover;
}

void AddOutline(Pixmap& picture, float radius, Color fill, Color outline) {
  const std::vector<float> cover = Grow(picture, radius);
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  for (std::size_t i = 0; i < cover.size(); ++i) {
    const float inner = picture.pixels[i].a / 255.f;
    // The fill lies over the outline: where an opaque outline shows through a half covered pixel,
    // each gives half the colour and the alpha becomes 1.
    const float outer = std::min(cover[i], 1.f) * outline.a * (1 - inner);
    // Also keeps `mix` from dividing by 0.
    if (inner + outer <= 0) continue;
    const auto mix = [&](float a, float b) { return byte((a * inner + b * outer) / (inner + outer)); };
    picture.pixels[i] = {mix(fill.r, outline.r), mix(fill.g, outline.g), mix(fill.b, outline.b),
                         byte(inner + outer)};
  }
}

}  // namespace

TextPicture TextPicture::Of(const TextLayout& layout, const FontChain& fonts, const Style& style,
                            float scale) {
  scale = std::min(
      {scale, kMaxFontPixels / layout.fontSize, kMaxExtent / std::max(layout.size.x, layout.size.y)});
  const float fontPixels = layout.fontSize * scale;
  // Written as a negation so that a NaN size ends here too.
  if (!(fontPixels >= 1) || layout.size.x <= 0 || layout.size.y <= 0) return {};
  const float radius = std::min(style.outlineWidth * scale, kMaxOutline * fontPixels);
  // The 2 extra pixels make up for rounding down and keep the margin wider than the reach in Grow.
  const int margin = static_cast<int>(kOverhang * fontPixels + std::max(radius, 0.f)) + 2;
  const Vec2 block = layout.size * scale;
  Pixmap picture(Vec2i(block) + 2 * margin, {255, 255, 255, 0});

  // Up is positive. With a block of 100 and a font of 40 pixels, the first line's bottom is at 60
  // and its baseline at 65.2.
  float baseline = block.y - (1 - kBaseline) * fontPixels;
  for (const std::u32string& line : layout.lines) {
    const std::vector<Font::Strip> strips = RasterizeLine(line, fonts, fontPixels);
    float spare = block.x;
    for (const Font::Strip& strip : strips) spare -= strip.advance;
    Vec2i pen = Vec2i(std::lround(spare * style.alignment), std::lround(baseline)) + margin;
    for (const Font::Strip& strip : strips) {
      Stamp(strip.pixels, pen - strip.origin, picture);
      pen.x += strip.advance;
    }
    baseline -= layout.lineHeight * scale;
  }
  if (radius > 0) AddOutline(picture, radius, style.fill, style.outline);

  // Computed from the whole pixels of the picture, so that a texture pixel is exactly 1 / `scale`
  // units long.
  const Rect place{Vec2(-margin) / scale, Vec2(picture.size - margin) / scale};
  return {std::make_unique<Texture>(std::move(picture)), place};
}

}  // namespace engine
