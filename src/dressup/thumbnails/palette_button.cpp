/*
 * Shows the palette button as active or default, and passes its taps to the palette with the
 * frame's picture. Both states go through ShowState, which first ends a running bounce.
 */
#include "dressup/thumbnails/palette_button.h"

#include "core/events/dressup_events.h"
#include "dressup/thumbnails/preview_frame.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/colliders.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PaletteButton::OnPointerClick(const PointerEventData& eventData) {
  if (!eventData.dragging) EventBus::Send(&IPaletteController::OnItemClick, Frame->PreviewBehaviour, true);
}

void PaletteButton::ToActiveState() {
  ShowState(true);
  _sequence = Sequence::Create();
  // With the default values it goes from 1 to 1.3, 0.8 and back to 1, taking 0.45 seconds.
  for (const float scale : {maxScale, minScale, 1.f})
    _sequence.Append(TweenScale(node(), scale, timeInSeconds));
}

void PaletteButton::ToDefaultState() { ShowState(false); }

void PaletteButton::KillSequence() {
  _sequence.Kill();
  // A bounce killed midway would leave the button at an in-between size.
  node().SetLocalScale(1);
}

void PaletteButton::DeclareFields(Fields& fields) {
  fields("defaultSprite", defaultSprite);
  fields("activeSprite", activeSprite);
  fields("maxScale", maxScale);
  fields("minScale", minScale);
  fields("timeInSeconds", timeInSeconds);
}

void PaletteButton::ShowState(bool isActive) {
  KillSequence();
  node().GetComponent<SpriteRenderer>()->SetSprite(isActive ? activeSprite : defaultSprite);
  // The collider is on only in the active state, so a default button catches no taps.
  node().GetComponent<CircleCollider2D>()->SetEnabled(isActive);
}

}  // namespace ribbon
