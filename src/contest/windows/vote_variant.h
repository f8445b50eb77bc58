#pragma once

#include "contest/contest_image_controller.h"
#include "contest/contestant.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/loading_circle_rotation_ui.h"
#include "engine/draw/image.h"
#include "engine/input/pointer_events.h"
#include "navigation/windows/show_close_animation.h"

namespace ribbon {

// One of the two pictures to vote on.
class VoteVariant final : public ContestDollHandler,
                          public IPointerClickHandler,
                          public IHaveShowCloseAnimation,
                          public IEntityDependedOnResolution {
 public:
  // Whatever it was loading or doing for the previous contestant is dropped.
  void Init(Contestant contestantInfo, std::function<void(Contestant)> onClick);
  // Back to the spinner, with nobody to vote for.
  void Clear();
  bool HasPicture() const { return image->GetSprite() != nullptr; }
  Task<> ShowHeart();

  void OnPointerClick(const PointerEventData& eventData) override;
  void ShowAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                     Callback after) override;
  void CloseAnimation(Callback before, Ref<Node> target, const TwoAxisAnimationCurve& curve,
                      Callback after) override {
    ShowAnimation(std::move(before), std::move(target), curve, std::move(after));
  }
  void GetRequiredPosSettings() override {
    dollScaleInVotePanel = GetPosSettings().mainMenuSettings.dollScaleInVotePanel;
  }
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  // Its spinner stops while the other tab shows: a card still without its picture turns it again.
  void OnEnable() override;
  // Unlike a row of the leader board, it keeps its picture while the other tab shows.
  void OnDisable() override { StopPulse(); }
  void StopPulse();
  Task<> ShowPicture(std::string url);
  Task<> VoteAfterPulse();

  Ref<Image> image;
  Ref<LoadingCircleRotationUI> loadingCircle;
  Ref<Node> heart;
  // What pulses as the picture arrives, and how.
  Ref<Node> panelToAnimate;
  TwoAxisAnimationCurve appearingAnimationCurve;

  Vec3 panelToAnimateStartScale;
  Routine showAnimationRoutine;
  Contestant _contestantInfo;
  std::function<void(Contestant)> _onClick;
  float dollScaleInVotePanel = 1;
};

}  // namespace ribbon
