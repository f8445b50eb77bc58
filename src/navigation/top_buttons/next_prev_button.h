#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace ribbon {

// A button that steps the screen index. It hides by moving up, out of the camera's view.
class NextPrevButton : public CustomButton, public IEntityDependedOnResolution {
 public:
  bool IsActive() const { return _isInPlace; }
  void Enable() { SetInPlace(true); }
  void Disable() { SetInPlace(false); }
  // A button that is not interactable drops a tap without a sound.
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // Shows or hides only the picture.
  void EnableDisable(bool isEnable) { spriteRenderer->SetEnabled(isEnable); }

  void OnPointerClick(const PointerEventData& eventData) override;
  void GetRequiredPosSettings() override;

 protected:
  void MoveInWorld(Vec2 offset);

  float NormalScale = 1;

 private:
  void Start() override { GetRequiredPosSettings(); }
  void SetInPlace(bool isInPlace);

  bool _isInPlace = true;
  bool _isInteractable = true;
};

class PrevButton final : public NextPrevButton {
  void OnClick() override;
};

// It can pulse, to invite the player onwards.
class NextButton final : public NextPrevButton {
 public:
  void AnimateToNextScreen();
  void StopAnimate();
  bool IsAnimated() const { return _pulse.IsRunning(); }

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void OnClick() override;
  Task<> Pulse();
  Sequence SwellTo(float scale, float frameAlpha);

  Ref<SpriteRenderer> frameNextButton;
  float animateTime = 0.5f;
  Sequence _swell;
  Routine _pulse;
};

}  // namespace ribbon
