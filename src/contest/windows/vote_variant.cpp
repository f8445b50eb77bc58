/*
 * Runs one voting card from spinner to picture to vote. Init resets the card and starts loading;
 * when the picture arrives the card pulses and swaps the spinner for it midway. A tap waits for
 * the pulse to end before it reports the contestant. Clear cancels the pending tasks, so nothing
 * begun for one contestant carries over to the next.
 */
#include "contest/windows/vote_variant.h"

#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void VoteVariant::Init(Contestant contestantInfo, std::function<void(Contestant)> onClick) {
  // Has to come first: it empties _onClick and cancels tasks, so later it would undo the lines
  // below.
  Clear();
  _contestantInfo = std::move(contestantInfo);
  _onClick = std::move(onClick);
  ShowPicture(_contestantInfo.PictureURL).Forget();
}

void VoteVariant::Clear() {
  CancelTasks();
  StopPulse();
  _onClick = nullptr;
  heart->SetActive(false);
  image->SetSprite(nullptr);
  image->SetAlpha(0);
  loadingCircle->StartRotate();
}

Task<> VoteVariant::ShowHeart() {
  constexpr double kHeartSeconds = 0.5;
  heart->SetActive(true);
  co_await Delay(kHeartSeconds);
  heart->SetActive(false);
}

void VoteVariant::OnPointerClick(const PointerEventData&) {
  if (_onClick) VoteAfterPulse().Forget();
}

void VoteVariant::ShowAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                                Callback after) {
  // A request made during a pulse, or on an inactive card, is dropped together with its callbacks.
  if (showAnimationRoutine.IsRunning() || !IsActiveAndEnabled()) return;
  showAnimationRoutine =
      Routine(StartScaleAnimationCo(std::move(before), std::move(target), curve, std::move(after)));
}

void VoteVariant::DeclareFields(Fields& fields) {
  fields("image", image);
  fields("loadingCircle", loadingCircle);
  fields("heart", heart);
  fields("panelToAnimate", panelToAnimate);
  fields("appearingAnimationCurve", appearingAnimationCurve);
}

void VoteVariant::Awake() {
  // Taken before the first pulse, since StopPulse puts the panel back to this scale.
  panelToAnimateStartScale = panelToAnimate->LocalScale();
  appearingAnimationCurve.SetAnimationCurveKeyFramesSettins(panelToAnimateStartScale,
                                                            panelToAnimateStartScale, true);
  GetRequiredPosSettings();
}

void VoteVariant::OnEnable() {
  if (!HasPicture()) loadingCircle->StartRotate();
}

// Stopping a pulse midway would otherwise leave the panel at whatever scale the curve had reached.
void VoteVariant::StopPulse() {
  showAnimationRoutine.Stop();
  panelToAnimate->SetLocalScale(panelToAnimateStartScale);
}

Task<> VoteVariant::ShowPicture(std::string url) {
  const std::shared_ptr<Texture> picture = co_await Register(url);
  // With no picture the task ends here and the spinner stays.
  if (!picture) co_return;
  // With a Duration of 1 second the pulse starts 0.2 seconds after the load, and the picture
  // appears 0.5 seconds into it.
  co_await Delay(appearingAnimationCurve.Duration / 5);
  ShowAnimation({}, panelToAnimate, appearingAnimationCurve, {});
  // The card is edge-on halfway through its pulse.
  co_await Delay(appearingAnimationCurve.Duration * 0.5);
  loadingCircle->StopRotateAndHide();
  image->SetSprite(Sprite::Create(picture));
  image->SetColor({});
  image->node().SetLocalScale(dollScaleInVotePanel);
}

Task<> VoteVariant::VoteAfterPulse() {
  co_await While([this] { return showAnimationRoutine.IsRunning(); });
  // The callback takes the contestant by value, so the vote keeps its own copy when Init later
  // replaces this one.
  _onClick(_contestantInfo);
  EventBus::Send(&IAudioManger::PlayDollLiked);
}

}  // namespace ribbon
