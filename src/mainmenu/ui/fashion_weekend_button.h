#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"

namespace ribbon {

// Opens the contest window, and pulses while the contest controller wants it to.
//
// Fields: activeContestHint (fades in and out with the pulse), animateTime (of each half of a pulse, 0.5).
class FashionWeekendButton : public CustomButton, public IEntityDependedOnResolution {
 public:
  void OnClick() override;
  void AnimateToNextScreen();
  void StopAnimate();

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 protected:
  void Start() override { GetRequiredPosSettings(); }

 private:
  Task<> Pulse();
  Sequence HalfPulse(float scale, float hintAlpha);

  Ref<SpriteRenderer> activeContestHint;
  float animateTime = 0.5f;
  float NormalScale = 1;
  bool _isAnimated = false;
  Routine _pulse;
  Sequence _halfPulse;
};

}  // namespace ribbon
