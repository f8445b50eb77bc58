#include "navigation/top_buttons/up_buttons_controller.h"

#include "core/events/skincare_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "navigation/screens/shown_screen.h"
#include "navigation/top_buttons/home_button.h"
#include "navigation/top_buttons/next_prev_button.h"

namespace ribbon {

namespace {

// How long a forward step keeps the next one out, so that its screen switch can settle.
constexpr int kSettlingFrames = 6;

}  // namespace

void UpButtonsController::Start() {
  CheckEnableDisableByScreenIndex(0, EventBus::Query(&IDressUpScreenController::MaxIndex));
}

void UpButtonsController::CheckEnableDisableByScreenIndex(int index, int maxIndex) {
  index == 0 ? prevButton->Disable() : prevButton->Enable();
  index == maxIndex ? nextButton->Disable() : nextButton->Enable();
}

void UpButtonsController::SetSteppersInteractable(bool isInteractable) {
  prevButton->SetInteractable(isInteractable);
  nextButton->SetInteractable(isInteractable);
}

void UpButtonsController::MoveOnDifferentCanvas(Ref<Node> parent, SceneNames sceneName) {
  nextButton->StopAnimate();
  EnableButtons();
  for (Node* button : {&nextButton->node(), &prevButton->node(), &homeButton->node()}) {
    button->SetParent(&*parent, Keep::Local);
  }
  homeButton->SetSceneName(sceneName);
}

void UpButtonsController::OnNextButtonClick() {
  if (!_forwardStep.IsRunning()) _forwardStep = Routine(StepForwardAndSettle());
}

Task<> UpButtonsController::StepForwardAndSettle() {
  Step(&IDressUpScreenController::OnNextButtonClick);
  for (int frame = 0; frame < kSettlingFrames; ++frame) co_await EndOfFrame();
}

void UpButtonsController::OnPrevButtonClick() { Step(&IDressUpScreenController::OnPrevButtonClick); }

void UpButtonsController::Step(void (IDressUpScreenController::*step)()) {
  // A press that was still animating when the player went home. It must not switch screens under the
  // question or the ad that the home button waits for.
  if (homeButton->IsLeaving() || ShownScreen() == SceneNames::MainMenu) return;
  EventBus::Send(step);
  CheckEnableDisableByScreenIndex(EventBus::Query(&IDressUpScreenController::CurrentIndex),
                                  EventBus::Query(&IDressUpScreenController::MaxIndex));
  CheckAnimateState();
}

void UpButtonsController::OnAllBadOnFaceDestroy() { nextButton->AnimateToNextScreen(); }

Task<> UpButtonsController::RefreshPulseNextFrame() {
  co_await NextFrame();
  // Asked about a clean face, the list starts the pulse itself.
  const bool isClean = ShownScreen() == SceneNames::SkinCare &&
                       EventBus::Query(&ISomethingBadOnFaceList::IsAllBadOnFaceDestroyedOnThisScreen);
  if (!isClean) nextButton->StopAnimate();
}

void UpButtonsController::DeclareFields(Fields& fields) {
  fields("prevButton", prevButton);
  fields("nextButton", nextButton);
  fields("homeButton", homeButton);
}

}  // namespace ribbon
