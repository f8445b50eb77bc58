/*
 * Slides a window's panel in and out along curves, or switches it at once where an animation is
 * turned off. FitCurves has to run before the first slide and with the panel at its resting place,
 * because it fits the curves to that position. SlideIn and SlideOut each stop the opposite
 * animation, so that the two do not pull at the panel together.
 */
#include "contest/windows/sliding_panel.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void SlidingPanel::ShowAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                                 Callback after) {
  // A repeated call during the slide is ignored, so the panel does not jump back to its start.
  if (showAnimationRoutine.IsRunning()) return;
  showAnimationRoutine =
      Routine(StartPositionAnimationCo(std::move(before), std::move(target), curve, std::move(after)));
}

void SlidingPanel::CloseAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                                  Callback after) {
  if (closeAnimationRoutine.IsRunning()) return;
  closeAnimationRoutine =
      Routine(StartPositionAnimationCo(std::move(before), std::move(target), curve, std::move(after)));
}

void SlidingPanel::DeclareSlideFields(Fields& fields, const char* panelName) {
  fields(panelName, panelToAnimate);
  fields("isNeedAppearingAnimation", isNeedAppearingAnimation);
  fields("appearingAnimationCurve", appearingAnimationCurve);
  fields("isNeedDisappearingAnimation", isNeedDisappearingAnimation);
  fields("disappearingAnimationCurve", disappearingAnimationCurve);
}

void SlidingPanel::FitCurves() {
  const Vec3 rest = panelToAnimateStartPosition = panelToAnimate->LocalPosition();
  if (isNeedDisappearingAnimation)
    disappearingAnimationCurve.SetAnimationCurveKeyFramesSettins(rest, rest, true);
  if (!isNeedAppearingAnimation) return;
  appearingAnimationCurve.SetAnimationCurveKeyFramesSettins(rest, rest, false);
  // Moved to the curve's start already, so that the panel is not seen at rest before its first
  // slide.
  panelToAnimate->SetLocalPosition(appearingAnimationCurve.GetStartValue(rest));
}

void SlidingPanel::SlideIn(Node& window) {
  // A stopped close does not reach its hiding step, so a window reopened halfway stays active.
  closeAnimationRoutine.Stop();
  window.SetActive(true);
  isNeedAppearingAnimation ? ShowAnimation({}, panelToAnimate, appearingAnimationCurve, {}) : PutAtRest();
}

void SlidingPanel::SlideOut(Ref<Node> window) {
  showAnimationRoutine.Stop();
  // Holds the window by its own Ref, as with an animation it runs after SlideOut has returned.
  const auto hide = [window] { window->SetActive(false); };
  isNeedDisappearingAnimation ? CloseAnimation({}, panelToAnimate, disappearingAnimationCurve, hide) : hide();
}

}  // namespace ribbon
