#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace ribbon {

// The base of every button: a tap plays the button sound, squeezes the node, and only then acts. A tap that
// ends a drag does nothing. An override of `Awake` or `DeclareFields` calls this one's.
//
// Fields: time (of each half of the squeeze, 0.05), decrease (taken off the node's scale, 0.2).
class CustomButton : public EntityBehaviour, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& eventData) override;
  // A click by the game itself.
  virtual void ClickWithoutSound();
  // The button's action.
  virtual void OnClick() = 0;

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;

  // Also ends when a later tap cuts it short.
  virtual Task<> ClickAnimation();
  // Stops a running squeeze and restores the scale.
  void KillSequence();
  void ClickSounds();

  // Empty on a button that is drawn with an `Image`.
  Ref<SpriteRenderer> spriteRenderer;
  float _time = 0.05f;
  float _decrease = 0.2f;
  Sequence _sequence;
  Vec3 _normalScale;

 private:
  Task<> AnimateThenAct();
};

}  // namespace ribbon
