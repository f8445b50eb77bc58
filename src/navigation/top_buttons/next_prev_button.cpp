/*
 * Places, hides and pulses the two buttons that step between screens. Taps are passed on to the
 * buttons controller, which decides whether a step happens. Hiding is a world offset added to the
 * layout position, so position and `_isInPlace` have to change together. The pulse is a routine
 * that repeats two swells until `StopAnimate` ends it and restores the size.
 */
#include "navigation/top_buttons/next_prev_button.h"

#include "core/events/navigation_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

namespace {

constexpr float kHidingHeight = 100;
constexpr float kPulseGrowth = 0.2f;

}  // namespace

void NextPrevButton::SetInPlace(bool isInPlace) {
  // The move is relative: hiding twice without this check would lift the button by 200, and one
  // `Enable` would bring back only 100.
  if (isInPlace == _isInPlace) return;
  _isInPlace = isInPlace;
  MoveInWorld({0, isInPlace ? -kHidingHeight : kHidingHeight});
}

void NextPrevButton::MoveInWorld(Vec2 offset) { node().SetPosition(Vec2(node().Position()) + offset); }

void NextPrevButton::OnPointerClick(const PointerEventData& eventData) {
  if (_isInteractable) CustomButton::OnPointerClick(eventData);
}

void NextPrevButton::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().globalSettings;
  // Set before the scale is applied, and later used as the resting size of the pulse.
  NormalScale = layout.prevNextButtonScale;
  node().SetLocalPosition(layout.prevNextButtonPos);
  node().SetLocalScale(NormalScale);
  // The controller may have hidden the button before its first frame.
  if (!_isInPlace) MoveInWorld({0, kHidingHeight});
}

void PrevButton::OnClick() { EventBus::Send(&IUpButtonsController::OnPrevButtonClick); }

void NextButton::OnClick() { EventBus::Send(&IUpButtonsController::OnNextButtonClick); }

void NextButton::AnimateToNextScreen() {
  if (!IsAnimated()) _pulse = Routine(Pulse());
}

Task<> NextButton::Pulse() {
  frameNextButton->SetAlpha(0);
  frameNextButton->node().SetActive(true);
  while (true) {
    // With a normal scale of 1 the button grows to 1.2 and shrinks back. At an `animateTime` of
    // 0.5 each way, a full pulse takes one second.
    co_await SwellTo(NormalScale + kPulseGrowth, 1);
    co_await SwellTo(NormalScale, 0);
  }
}

Sequence NextButton::SwellTo(float scale, float frameAlpha) {
  // The handle is kept so that `StopAnimate` can kill a swell halfway.
  _swell = Sequence::Create()
               .Append(TweenScale(node(), scale, animateTime))
               .Join(TweenFade(*frameNextButton, frameAlpha, animateTime));
  return _swell;
}

void NextButton::StopAnimate() {
  // A press that began during the pulse would spring back to a swollen size.
  if (IsAnimated()) KillSequence();
  // The loop is stopped before its swell, so that it cannot begin another one.
  _pulse.Stop();
  _swell.Kill();
  node().SetLocalScale(NormalScale);
  frameNextButton->node().SetActive(false);
}

void NextButton::GetRequiredPosSettings() {
  NextPrevButton::GetRequiredPosSettings();
  // Both buttons share one layout position; this shift sets the next button apart from the
  // previous one.
  MoveInWorld({GetPosSettings().globalSettings.offsetBetweenNextPrevButton, 0});
}

void NextButton::DeclareFields(Fields& fields) {
  NextPrevButton::DeclareFields(fields);
  fields("frameNextButton", frameNextButton);
  fields("animateTime", animateTime);
}

}  // namespace ribbon
