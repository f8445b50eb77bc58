#pragma once

#include "engine/draw/painter.h"
#include "engine/draw/sprite.h"

namespace engine {

// At its own size, with its pivot at the origin of `toWorld`.
void DrawSprite(Painter& painter, const Sprite& sprite, const Affine& toWorld, const Paint& paint);

// Stretched over `place`. A pixel of its border stays `borderUnit` long, as far as there is room; 0 ignores
// the border.
void DrawStretched(Painter& painter, const Sprite& sprite, const Rect& place, float borderUnit,
                   const Affine& toWorld, const Paint& paint);

}  // namespace engine
