#pragma once

#include "core/events/dressup_events.h"
#include "dressup/colors/slider.h"

namespace ribbon {

// Between the three sliders and a colour. Hue grows downwards, saturation upwards, and the top of the value
// bar is black.
class ColorSetter final : public IColorSetter {
 public:
  ColorSetter(Ref<HueSlider> hue, Ref<SaturationSlider> saturation, Ref<ValueSlider> value)
      : _hueSlider(std::move(hue)),
        _valueSlider(std::move(value)),
        _saturationSlider(std::move(saturation)) {}

  static void SetNewColorToAttachments(float h, float s, float v);

  void OnValueSliderChanged() override;
  void ChangeSaturationGradient() override;
  void SetSliderToPreviewColor(const ColorInHVS& colorInHvs) override;

 private:
  Ref<HueSlider> _hueSlider;
  Ref<ValueSlider> _valueSlider;
  Ref<SaturationSlider> _saturationSlider;
};

}  // namespace ribbon
