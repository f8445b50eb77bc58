/*
 * Lays a text out in its node's rectangle and draws it as one textured patch. LaidOut builds the
 * cache on first need and again when the node's size differs, while setters that alter the layout
 * drop it. Draw takes that layout, lets RefreshPicture rasterize it only when style or scale calls
 * for it, and places the result at the corner that LocalBounds gives.
 */
#include "engine/draw/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/assets/bundle.h"
#include "engine/draw/painter.h"
#include "engine/draw/text_picture.h"
#include "engine/draw/utf8.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"

namespace engine {
namespace {

// While a text grows, its picture is stretched this far before it is made anew, with that much to spare.
constexpr float kMaxStretch = 1.25f;
constexpr float kHeadroom = 1.5f;

// The tolerance is a thousandth of `b`, so a `pictureScale` of 0, before the first picture, is
// near no positive scale.
bool IsNear(float a, float b) { return std::abs(a - b) <= 0.001f * b; }

// Letters are sharp only when the picture's pixels fall on the screen's.
Affine SnappedToPixels(Affine toWorld, Vec2 corner, const Painter& painter) {
  // Rounds the corner in pixels and shifts the origin by the difference: a corner at pixel 10.3
  // goes to 10.
  const Vec2 at = painter.WorldToPixels() * (toWorld * corner);
  toWorld.origin +=
      painter.WorldToPixels().Inverse() * Vec2(std::round(at.x), std::round(at.y)) - toWorld * corner;
  return toWorld;
}

}  // namespace

// LaidOut fills the first four members by position, so their order matters.
struct Text::Cache {
  Vec2 room;
  FontChain fonts;
  float fittedSize = 0;
  TextLayout layout;
  // For the width asked last, since whatever fits itself to the text asks each frame.
  std::optional<std::pair<float, Vec2>> preferred;

  TextPicture picture;
  TextPicture::Style style;
  float pictureScale = 0;
  float lastScale = 0;
  std::int64_t lastFrame = 0;

  void RefreshPicture(const TextPicture::Style& wanted, float scale) {
    const bool isScaling = lastScale > 0 && Clock::FrameCount() == lastFrame + 1 && scale != lastScale;
    lastScale = scale;
    lastFrame = Clock::FrameCount();
    // A text growing from 1 to 1.3 passes 1.25, so a picture is made at 1.95, which then serves up
    // to about 2.44. Once the scale holds still for a frame, the near test fails and a picture of
    // the exact scale replaces it.
    if (style == wanted && (isScaling ? scale <= pictureScale * kMaxStretch : IsNear(scale, pictureScale)))
      return;
    style = wanted;
    pictureScale = isScaling ? scale * kHeadroom : scale;
    picture = TextPicture::Of(layout, fonts, style, pictureScale);
  }
};

Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text != _text) _cache.reset();
  _text = std::move(text);
}

void Text::SetFont(std::shared_ptr<Font> font) {
  if (font != _font) _cache.reset();
  _font = std::move(font);
}

void Text::SetFontSize(float size) {
  if (size != _fontSize) _cache.reset();
  _fontSize = size;
}

// The layout doesn't depend on alignment or outline, so the cache stays; RefreshPicture sees their
// change in the style.
void Text::SetAlignment(TextAlignment alignment) { _alignment = alignment; }

void Text::SetOutline(float width, Color color) {
  _outlineWidth = width;
  _outlineColor = color;
}

void Text::SetSizeLimit(float size) {
  if (size != _sizeLimit) _cache.reset();
  _sizeLimit = size;
}

TextLayout::Request Text::RequestFor(Vec2 room, float fontSize, bool shrinks) const {
  // The layout divides the width by the font size, which must therefore stay above 0.
  return {room, std::clamp(fontSize, 1e-3f, 1e4f), std::clamp(_lineSpacing, 0.f, 10.f), _wrap, shrinks};
}

Text::Cache& Text::LaidOut() const {
  const Vec2 room = node().Size();
  if (!_cache || _cache->room != room) {
    const FontChain fonts(_font);
    TextLayout layout = TextLayout::Of(_text, fonts, RequestFor(room, _fontSize, _shrinkToFit));
    // Taken before the limit applies: if 48 shrinks to 40 and the limit is 30, this stays 40 and
    // the layout starts over from 30.
    const float fittedSize = layout.fontSize;
    if (_sizeLimit < fittedSize)
      layout = TextLayout::Of(_text, fonts, RequestFor(room, _sizeLimit, _shrinkToFit));
    _cache = std::make_unique<Cache>(Cache{room, fonts, fittedSize, std::move(layout)});
  }
  return *_cache;
}

float Text::FittedFontSize() const { return LaidOut().fittedSize; }

Vec2 Text::PreferredSize(float width) const {
  Cache& cache = LaidOut();
  if (!cache.preferred || cache.preferred->first != width) {
    // The height of 0 sets no limit, so only the width can cause shrinking.
    const TextLayout::Request request = RequestFor({width, 0}, std::min(_fontSize, _sizeLimit), _shrinkToFit);
    cache.preferred.emplace(width, TextLayout::Of(_text, cache.fonts, request).size);
  }
  return cache.preferred->second;
}

float Text::ShownFontSize() const { return LaidOut().layout.fontSize; }

std::vector<std::string> Text::ShownLines() const {
  std::vector<std::string> lines;
  for (const std::u32string& line : LaidOut().layout.lines) lines.push_back(EncodeUtf8(line));
  return lines;
}

Vec2 Text::AlignmentFractions() const {
  // Column and row, counted from the bottom: TopRight is 2, giving (1, 1), and BottomLeft is 6,
  // giving (0, 0).
  const int index = std::clamp(static_cast<int>(_alignment), 0, 8);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

Rect Text::LocalBounds() const {
  const Rect rect = node().LocalRect();
  const Vec2 size = LaidOut().layout.size;
  // A text larger than its rectangle makes the spare room negative, so a centred one sticks out
  // equally on both sides.
  const Vec2 corner = rect.min + (rect.Size() - size) * AlignmentFractions();
  return {corner, corner + size};
}

void Text::Draw(Painter& painter) {
  if (_text.empty() || GetColor().a <= 0) return;
  Cache& cache = LaidOut();
  const Rect bounds = LocalBounds();
  Affine toWorld = node().LocalToWorld();
  // Half a font size more on each side takes in the overhang and outline that the picture adds
  // around the lines.
  if (!painter.CanShow(toWorld * Rect::Around(bounds.Center(), bounds.Size() + cache.layout.fontSize)))
    return;

  // Without an outline the picture is white, so that a change of colour costs nothing.
  const bool hasOutline = _outlineWidth > 0;
  // An outlined picture has its colours baked in, leaving only the alpha to the tint, so a fade
  // needs no new picture.
  const Color fill = hasOutline ? GetColor().WithAlpha(1) : Color();
  const Color tint = hasOutline ? Color().WithAlpha(GetColor().a) : GetColor();
  const Vec2 scales = painter.PixelScale(toWorld);
  const float scale = std::max(scales.x, scales.y);
  cache.RefreshPicture({AlignmentFractions().x, _outlineWidth, fill, _outlineColor}, scale);

  const auto& [texture, place] = cache.picture;
  if (!texture) return;
  const Patch patch{{{0, 0}, Vec2(texture->Size())}, {bounds.min + place.min, bounds.min + place.max}};
  // Only a level picture at its own scale has pixels that can line up with the screen's.
  if (IsNear(scale, cache.pictureScale) && toWorld.x.y == 0)
    toWorld = SnappedToPixels(toWorld, patch.place.min, painter);
  painter.Draw(*texture, Painter::LevelFor(scale * place.Size().x / texture->Width()), patch, toWorld,
               {tint});
}

void Text::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("text", _text);
  fields("font", _font);
  fields("fontSize", _fontSize);
  fields("alignment", _alignment);
  fields("wrap", _wrap);
  fields("shrinkToFit", _shrinkToFit);
  fields("lineSpacing", _lineSpacing);
  fields("outlineWidth", _outlineWidth);
  fields("outlineColor", _outlineColor);
}

}  // namespace engine
