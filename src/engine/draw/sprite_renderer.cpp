/*
 * Draws a sprite mirrored about its pivot, with bounds and drawing going through the same Flip so
 * that they agree.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/data/fields.h"
#include "engine/draw/sprite_painting.h"
#include "engine/scene/node.h"

namespace engine {

Affine SpriteRenderer::Flip() const { return {{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}}; }

Rect SpriteRenderer::LocalBounds() const { return GetSprite() ? Flip() * GetSprite()->Bounds() : Rect(); }

void SpriteRenderer::Draw(Painter& painter) {
  if (!GetSprite()) return;
  // Flip applies first, in the node's own space, so a turned node mirrors along its own axes.
  DrawSprite(painter, *GetSprite(), node().LocalToWorld() * Flip(), {GetColor(), SharedMaterial().get()});
}

void SpriteRenderer::DeclareFields(Fields& fields) {
  PictureRenderer::DeclareFields(fields);
  fields("flipX", _flipX);
  fields("flipY", _flipY);
}

}  // namespace engine
