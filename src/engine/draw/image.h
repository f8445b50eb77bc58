#pragma once

#include "engine/draw/picture_renderer.h"

namespace engine {

// Fills its node's rectangle with a sprite, nine-sliced when that has a border, or with its plain colour. It
// shows nothing after `SetSprite(nullptr)`, or while it is to cover or to preserve an aspect and has no
// sprite.
//
// Fields: sprite, color, material; preserveAspect (fits inside the rectangle); cover (fills it without
// distortion, cutting off what sticks out); borderScale (the size of the slices' margins: 1 under a canvas,
// 0.01 in world units); raycastTarget (catches the pointer; false).
class Image final : public PictureRenderer {
 public:
  void SetSprite(std::shared_ptr<Sprite> sprite) override;

  void SetPreserveAspect(bool isPreserved) { _preserveAspect = isPreserved; }
  void SetCover(bool isCovering) { _cover = isCovering; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
  // Gives the node the sprite's size in canvas units.
  void SetNativeSize();

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void DeclareFields(Fields& fields) override;

 private:
  bool _preserveAspect = false;
  bool _cover = false;
  float _borderScale = 1;
  bool _raycastTarget = false;
  bool _isPlain = true;
};

}  // namespace engine
