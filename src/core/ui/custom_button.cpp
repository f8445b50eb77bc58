/*
 * Takes a button's tap through a fixed order: end the old squeeze, play the sound, squeeze, then
 * call OnClick. The scale recorded while no squeeze runs is the one that each squeeze returns to.
 */
#include "core/ui/custom_button.h"

#include "core/events/audio_events.h"
#include "engine/data/fields.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

void CustomButton::DeclareFields(Fields& fields) {
  fields("time", _time);
  fields("decrease", _decrease);
}

void CustomButton::Awake() { spriteRenderer = node().GetComponent<SpriteRenderer>(); }

void CustomButton::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.dragging) return;
  // Comes before the new squeeze, so that the node is back at its normal scale when that is
  // recorded.
  KillSequence();
  ClickSounds();
  AnimateThenAct().Forget();
}

void CustomButton::ClickWithoutSound() { AnimateThenAct().Forget(); }

Task<> CustomButton::AnimateThenAct() {
  co_await ClickAnimation();
  OnClick();
}

Task<> CustomButton::ClickAnimation() {
  // In the middle of a squeeze the node's scale is not the one to return to.
  if (!_sequence.IsActive()) _normalScale = node().LocalScale();
  // With the defaults, a scale of 1 goes to 0.8 and back, 0.05 for each half. The squeezed size is
  // worked out from x alone.
  _sequence = Sequence::Create()
                  .Append(TweenScale(node(), Vec3(_normalScale.x - _decrease), _time))
                  .Append(TweenScale(node(), _normalScale, _time));
  co_await _sequence;
}

void CustomButton::KillSequence() {
  if (!_sequence.IsActive()) return;
  _sequence.Kill();
  node().SetLocalScale(_normalScale);
}

void CustomButton::ClickSounds() { EventBus::Send(&IAudioManger::PlaySound, SoundName::button); }

}  // namespace ribbon
