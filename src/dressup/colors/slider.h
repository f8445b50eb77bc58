#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/draw/picture_renderer.h"
#include "engine/input/pointer_events.h"

namespace ribbon {

class SliderHandle final : public EntityBehaviour {};

// An upright bar, as tall as its node's box collider, that recolours the current zone.
class Slider : public EntityBehaviour, public IPointerClickHandler {
 public:
  Ref<SliderHandle> sliderHandle;
  // 0 at the bottom and 1 at the top.
  float InterpolateValue = 0;

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnDrag(Vec3 deviation);
  void SetNewValueOnSlider(float value);

  void DeclareFields(Fields& fields) override;

 protected:
  virtual void SendValueToColorSetter();

 private:
  Rect Bar() const;
  float CalculatePosY(Vec3 deviation) const;
  void MoveSliderHandle(float posY);
  void GetInterpolateValue();
};

class HueSlider final : public Slider {
  void SendValueToColorSetter() override;
};

class SaturationSlider final : public Slider {
 public:
  static constexpr char UpColor[] = "_UpColor";

  void ChangeGradient(Color value) { spriteRend->OwnMaterial().SetColor(UpColor, value); }
  void DeclareFields(Fields& fields) override;

 private:
  Ref<PictureRenderer> spriteRend;
};

class ValueSlider final : public Slider {};

}  // namespace ribbon
