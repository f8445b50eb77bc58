#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/skincare_events.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

// Paints and washes discs of the face mask's picture. It belongs beside the `Mask`.
class ColoringRawImage final : public Subscribed<>, public IColoringRawImage {
 public:
  void ToVisibleState(Vec2 pos) override { Stamp(pos, Stroke::Paint, standartBrushSize); }
  void ToDefaultState(Vec2 pos) override { Stamp(pos, Stroke::Wash, standartBrushSize * 3 / 2); }
  void SetPixelToDefaultState(Vec2i pos) override;
  void OnAllPixelsInDefaultState() override { Picture().Apply(); }

  void DeclareFields(Fields& fields) override;

 private:
  enum class Stroke { Paint, Wash };

  void Stamp(Vec2 pos, Stroke stroke, int size);
  void StampRow(int y, int firstX, int lastX, Stroke stroke);
  Texture& Picture() const;

  Ref<SpriteRenderer> maskSprite;
  // The brush's diameter in pixels.
  int standartBrushSize = 80;
  Ref<IMask> _mask;
};

}  // namespace ribbon
