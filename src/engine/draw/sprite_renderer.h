#pragma once

#include "engine/draw/picture_renderer.h"

namespace engine {

// Shows a sprite at its own size, with its pivot on the node.
//
// Fields: sprite, color, material, flipX, flipY.
class SpriteRenderer final : public PictureRenderer {
 public:
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool isFlipped) { _flipX = isFlipped; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool isFlipped) { _flipY = isFlipped; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void DeclareFields(Fields& fields) override;

 private:
  Affine Flip() const;

  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
