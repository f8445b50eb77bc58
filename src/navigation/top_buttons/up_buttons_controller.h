#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/navigation_events.h"

namespace ribbon {

class HomeButton;
class NextButton;
class PrevButton;

// The previous, next and home buttons, which follow the player from screen to screen.
class UpButtonsController final : public Subscribed<>, public IUpButtonsController {
 public:
  void CheckEnableDisableByScreenIndex(int index, int maxIndex) override;
  // These freeze and release previous and next. Home always works.
  void DisableButtons() override { SetSteppersInteractable(false); }
  void EnableButtons() override { SetSteppersInteractable(true); }
  void MoveOnDifferentCanvas(Ref<Node> parent, SceneNames sceneName) override;

  void OnNextButtonClick() override;
  void OnPrevButtonClick() override;

  void OnAllBadOnFaceDestroy() override;
  void CheckAnimateState() override { RefreshPulseNextFrame().Forget(); }

  void DeclareFields(Fields& fields) override;

 private:
  void Start() override;

  void SetSteppersInteractable(bool isInteractable);
  void Step(void (IDressUpScreenController::*step)());
  Task<> StepForwardAndSettle();
  Task<> RefreshPulseNextFrame();

  Ref<PrevButton> prevButton;
  Ref<NextButton> nextButton;
  Ref<HomeButton> homeButton;
  Routine _forwardStep;
};

}  // namespace ribbon
