#include "dressup/colors/color_setter.h"

#include "dressup/colors/color_in_hvs.h"

namespace ribbon {

void ColorSetter::SetNewColorToAttachments(float h, float s, float v) {
  EventBus::Send(&IPaletteController::SetNewColorToAttachments, ColorInHVS(h, v, s).GetColorInRGB());
}

void ColorSetter::OnValueSliderChanged() {
  SetNewColorToAttachments(1 - _hueSlider->InterpolateValue, _saturationSlider->InterpolateValue,
                           1 - _valueSlider->InterpolateValue);
}

void ColorSetter::ChangeSaturationGradient() {
  _saturationSlider->ChangeGradient(ColorInHVS(1 - _hueSlider->InterpolateValue, 1, 1).GetColorInRGB());
}

void ColorSetter::SetSliderToPreviewColor(const ColorInHVS& colorInHvs) {
  // A copy: each slider that moves writes to the zone's own colour.
  const ColorInHVS color = colorInHvs;
  _hueSlider->SetNewValueOnSlider(1 - color.H);
  _saturationSlider->SetNewValueOnSlider(color.S);
  _valueSlider->SetNewValueOnSlider(1 - color.V);
  SetNewColorToAttachments(color.H, color.S, color.V);
}

}  // namespace ribbon
