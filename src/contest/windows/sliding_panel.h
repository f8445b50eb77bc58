#pragma once

#include "navigation/windows/show_close_animation.h"

namespace ribbon {

// What the contest's animated windows share: one panel that moves along curves as they show and close. Both
// curves are pinned to end where the panel rests.
class SlidingPanel : public IHaveShowCloseAnimation {
 public:
  void ShowAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                     Callback after) override;
  void CloseAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                      Callback after) override;

 protected:
  // The rules window calls its panel by another name.
  void DeclareSlideFields(Fields& fields, const char* panelName = "panelToAnimate");
  // At creation.
  void FitCurves();
  void SlideIn(Node& window);
  // Then deactivates the window.
  void SlideOut(Ref<Node> window);
  void PutAtRest() const { panelToAnimate->SetLocalPosition(panelToAnimateStartPosition); }
  bool IsClosing() const { return closeAnimationRoutine.IsRunning(); }

 private:
  Ref<Node> panelToAnimate;
  bool isNeedAppearingAnimation = false;
  TwoAxisAnimationCurve appearingAnimationCurve;
  bool isNeedDisappearingAnimation = false;
  TwoAxisAnimationCurve disappearingAnimationCurve;

  Vec3 panelToAnimateStartPosition;
  Routine showAnimationRoutine;
  Routine closeAnimationRoutine;
};

}  // namespace ribbon
