#include "dressup/colors/slider.h"

#include <algorithm>
#include <cmath>

#include "core/events/dressup_events.h"
#include "engine/input/colliders.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void Slider::OnPointerClick(const PointerEventData& eventData) {
  // As a step, since a tap on the handle can lie beyond the bar's end.
  if (!eventData.dragging) OnDrag({0, eventData.worldPosition.y - sliderHandle->node().Position().y, 0});
}

void Slider::OnDrag(Vec3 deviation) {
  MoveSliderHandle(CalculatePosY(deviation));
  GetInterpolateValue();
}

void Slider::SetNewValueOnSlider(float value) {
  MoveSliderHandle(std::lerp(Bar().min.y, Bar().max.y, std::clamp(value, 0.f, 1.f)));
  InterpolateValue = value;
  SendValueToColorSetter();
}

void Slider::DeclareFields(Fields& fields) { fields("sliderHandle", sliderHandle); }

void Slider::SendValueToColorSetter() { EventBus::Send(&IColorSetter::OnValueSliderChanged); }

Rect Slider::Bar() const { return node().GetComponent<BoxCollider2D>()->Bounds(); }

float Slider::CalculatePosY(Vec3 deviation) const {
  const Rect bar = Bar();
  return std::clamp(sliderHandle->node().Position().y + deviation.y, bar.min.y, bar.max.y);
}

void Slider::MoveSliderHandle(float posY) {
  Node& handle = sliderHandle->node();
  handle.SetPosition(Vec2(handle.Position().x, posY));
}

void Slider::GetInterpolateValue() {
  const Rect bar = Bar();
  const float height = sliderHandle->node().Position().y - bar.min.y;
  InterpolateValue = bar.Size().y > 0 ? std::clamp(height / bar.Size().y, 0.f, 1.f) : 0;
  SendValueToColorSetter();
}

void HueSlider::SendValueToColorSetter() {
  Slider::SendValueToColorSetter();
  EventBus::Send(&IColorSetter::ChangeSaturationGradient);
}

void SaturationSlider::DeclareFields(Fields& fields) {
  Slider::DeclareFields(fields);
  fields("spriteRend", spriteRend);
}

}  // namespace ribbon
