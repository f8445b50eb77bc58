/*
 * Draws a node's rectangle in one of three ways: a plain fill when no sprite was ever set, a
 * sprite stretched over all of it, or a sprite scaled evenly about its centre.
 */
#include "engine/draw/image.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/draw/sprite_painting.h"
#include "engine/scene/node.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Cleared for a null sprite too, which is what stops `Draw` from filling with the colour
  // afterwards.
  _isPlain = false;
  PictureRenderer::SetSprite(std::move(sprite));
}

void Image::SetNativeSize() {
  if (GetSprite()) node().SetSize(GetSprite()->Bounds().Size() * kCanvasUnitsPerWorldUnit);
}

Rect Image::LocalBounds() const { return node().LocalRect(); }

void Image::Draw(Painter& painter) {
  const Rect rect = node().LocalRect();
  const Affine& toWorld = node().LocalToWorld();
  const Paint paint{GetColor(), SharedMaterial().get()};
  if (rect.IsEmpty()) return;
  if (!GetSprite()) {
    if (_isPlain && !_cover && !_preserveAspect) painter.Fill(rect, toWorld, paint);
    return;
  }
  const Sprite& sprite = *GetSprite();
  if (!_cover && !_preserveAspect) {
    const float borderUnit = _borderScale * kCanvasUnitsPerWorldUnit / sprite.PixelsPerUnit();
    return DrawStretched(painter, sprite, rect, borderUnit, toWorld, paint);
  }
  const Vec2 ratio = rect.Size() / sprite.Size();
  // For a 200 by 100 rectangle and a square sprite of size 1 the ratios are 200 and 100: covering
  // draws 200 by 200, and preserving the aspect 100 by 100.
  const float scale = _cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  if (_cover) painter.NarrowClip(toWorld * rect);
  DrawStretched(painter, sprite, Rect::Around(rect.Center(), sprite.Size() * scale), 0, toWorld, paint);
}

void Image::DeclareFields(Fields& fields) {
  PictureRenderer::DeclareFields(fields);
  fields("preserveAspect", _preserveAspect);
  fields("cover", _cover);
  fields("borderScale", _borderScale);
  fields("raycastTarget", _raycastTarget);
}

}  // namespace engine
