#include "dressup/colors/palette_buttons.h"

#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void ChoseColorNumberButtons::OnClick() {
  if (_isActiveNow) return;
  ShowState(true);
  EventBus::Send(&IPaletteController::OnButtonClick, InstanceId());
}

void ChoseColorNumberButtons::ToDefaultState() { ShowState(false); }

void ChoseColorNumberButtons::DeclareFields(Fields& fields) {
  CustomButton::DeclareFields(fields);
  fields("text", text);
  fields("activeSprite", activeSprite);
  fields("defaultSprite", defaultSprite);
  fields("textActiveColor", _textActiveColor);
  fields("textDefaultColor", _textDefaultColor);
}

void ChoseColorNumberButtons::ShowState(bool isActive) {
  constexpr float kActiveScale = 1.05f;
  _isActiveNow = isActive;
  spriteRenderer->SetSprite(isActive ? activeSprite : defaultSprite);
  text->SetColor(isActive ? _textActiveColor : _textDefaultColor);
  node().SetLocalScale(isActive ? kActiveScale : 1);
}

void ButtonClosePalette::OnClick() { EventBus::Send(&IPaletteController::OnBtnClosePaletteClick); }

}  // namespace ribbon
