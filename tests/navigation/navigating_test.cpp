/*
 * Drives the next, previous and home buttons, the question asked before leaving the photo screen,
 * and drags, at moments when two things happen almost together. Each test begins with a doll
 * already opened by SetUp. Taps go through the buttons as a player's would, while events sent over
 * the EventBus reach the controllers directly and allow two commands with no frame between them.
 * The outcome is read from the controller's index, the shown screen, the logged errors or a small
 * listener of the test's own.
 */
#include "core/events/mainmenu_events.h"
#include "engine/base/run_state.h"
#include "engine/tasks/scheduler.h"
#include "navigation/input/drag_handler.h"
#include "navigation/screens/shown_screen.h"
#include "navigation/top_buttons/next_prev_button.h"
#include "support/dressup_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/skincare_moves.h"

using namespace ribbon;
using namespace support;
using namespace testing;

namespace {

using engine::Ref;

// Once subscribed, it counts the returns to the main menu, so a second arrival shows up where a
// flag would hide it. The other answers are fixed and do nothing.
struct HomeWatcher final : IGManager {
  bool IsMainDollAlreadyLoaded() const override { return false; }
  bool AllWasLoaded() const override { return true; }
  void OnChoseDoll(Ref<DollInMainMenu>) override {}
  void OnBackToMainMenu() override { ++arrivals; }
  void OnDollNamesDownload(const std::vector<std::string>&) override {}
  void OnAgeConfirm(bool) override {}

  int arrivals = 0;
};

// Starts out busy, so it blocks from the moment it is handed over. The controller is given its
// address and asks it again later, so the flag must live as long as the wait does.
struct BusyFlag final : IWaitebleBool {
  bool WaitWhenItTrue() const override { return isBusy; }
  void SetWaitWhenItTrue(bool value) override { isBusy = value; }

  bool isBusy = true;
};

class Navigating : public Playing {
 protected:
  void SetUp() override {
    QuickStart(*this);
    OpenDoll(*this);
  }

  // Answered by whichever controller is subscribed, so the test needs no reference to it.
  static int Index() { return EventBus::Query(&IDressUpScreenController::CurrentIndex); }

  // The second tap comes before the first has acted.
  void DoubleTap(std::string_view path) {
    // The place is looked up once, because the first tap may move or hide the button and the
    // second must land on the same spot.
    const Vec2 place = PlaceOf(Find(path));
    TapAt(place, 0.02);
    TapAt(place, 0.5);
  }
};

TEST_F(Navigating, DoubleTapsStepOnceForwardAndNeverBeforeTheFirstScreen) {
  EXPECT_FALSE(The<PrevButton>().IsActive());
  // Two steps sent four frames apart must count as one: the index ends at 1, not 2.
  EventBus::Send(&IUpButtonsController::OnNextButtonClick);
  Step(4);
  EventBus::Send(&IUpButtonsController::OnNextButtonClick);
  Wait(1);
  EXPECT_EQ(Index(), 1);

  DoubleTap("PrevButton");
  // Both taps fall while the index is 1. The first leads to 0 and the second must not ask for -1.
  EXPECT_EQ(Index(), 0);
  EXPECT_GT(The<PrevButton>().node().Position().y, 100);
}

TEST_F(Navigating, ADoubleTapOnHomeGoesHomeOnceAndALateStepIsIgnored) {
  HomeWatcher watcher;
  watcher.Subscribe();
  DoubleTap("HomeButton");
  WaitForHome(*this);
  // This step arrives after the doll's screens were left, so the index has to stay at 0.
  EventBus::Send(&IUpButtonsController::OnNextButtonClick);
  Wait(1);
  EXPECT_EQ(watcher.arrivals, 1);
  EXPECT_EQ(Index(), 0);
}

TEST_F(Navigating, ATreatmentFreezesNextButNotHome) {
  BusyFlag treatment;
  EventBus::Send(&IDressUpScreenController::DelayUntilAction, &treatment);
  // Emptied so that a click found below could come from this tap alone; a frozen button makes no
  // sound.
  playedSounds.clear();
  Tap("NextButton");
  EXPECT_EQ(Index(), 0);
  EXPECT_THAT(playedSounds, Not(Contains(HasSubstr("button"))));

  treatment.isBusy = false;
  // Gives the controller frames in which to see that the flag has cleared.
  Step(2);
  Tap("NextButton");
  EXPECT_EQ(Index(), 1);

  treatment.isBusy = true;
  // The earlier wait ended when the flag cleared, so the flag is handed over again before home is
  // tried.
  EventBus::Send(&IDressUpScreenController::DelayUntilAction, &treatment);
  GoHome(*this);
}

TEST_F(Navigating, LeavingThePhotoScreenWithoutAPhotoNeedsAYes) {
  EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::ScreenShot);
  Step(3);
  // All three ways to refuse must keep the photo screen, and each round needs the question to open
  // afresh.
  for (const char* refusal : {"start_over/No", "start_over/Close", "start_over/Backdrop"}) {
    Tap("HomeButton");
    Tap(refusal);
    EXPECT_EQ(ShownScreen(), SceneNames::ScreenShot) << refusal;
  }
  GoHome(*this, StartOver::asked);
}

// Whatever else runs meanwhile comes and goes, while a poller left by each question would pile up.
TEST_F(Navigating, DeclinedQuestionsLeaveNothingWaiting) {
  EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::ScreenShot);
  Step(3);
  const auto decline = [this] {
    Tap("HomeButton");
    Tap("start_over/No");
    Wait(1);
    return RunState<engine::detail::Scheduler>().Unfinished();
  };
  const std::size_t afterTheFirst = decline();
  // With the first and the last, ten questions are declined. One poller left by each would put the
  // final count nine above the first; a lower count is fine, as other tasks may have ended.
  for (int i = 0; i < 8; ++i) decline();
  EXPECT_LE(decline(), afterTheFirst);
}

TEST_F(Navigating, AQuestionAskedAsTheScreenChangesIsAskedOnTheNewScreen) {
  EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::ScreenShot);
  // Before the windows have heard of the switch.
  EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::StartOverPopUp);
  // This tap needs the question to be open and within reach on the photo screen, so it is itself
  // part of the check.
  Tap("start_over/No");
  EXPECT_EQ(ShownScreen(), SceneNames::ScreenShot);
  GoHome(*this, StartOver::asked);
}

TEST_F(Navigating, AStepJustAfterHomeDoesNotLeaveItsQuestionBehind) {
  SkipToDressUp(*this);
  SkipToPhoto(*this);
  // The wait of 0.02 is too short for home to act, so the step back arrives while the question is
  // still on its way.
  TapAt(PlaceOf(Find("HomeButton")), 0.02);
  TapAt(PlaceOf(Find("PrevButton")), 1);
  ASSERT_EQ(ShownScreen(), SceneNames::ScreenShot);
  Tap("start_over/Yes");
  WaitForHome(*this);
}

TEST_F(Navigating, AChangeOfScreenOrTheLossOfItsHandlerEndsADrag) {
  // The interruption that destroys the handler stands last, since the round before it still has to
  // pick the same cotton up.
  const std::function<void()> interruptions[] = {
      [] { EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::SkinCare); },
      [this] { Find("Cotton").GetComponent<DragHandler>()->DestroyComponent(); }};
  // The router answers false while it is busy, and throws over an empty entity when it is free.
  const auto isRouterFree = [this] {
    Ref<EntityBehaviour> moving;
    EventBus::Send(&ISenderEventsDragHandlerEntity::SetEntity, nullptr, SceneNames::SkinCare, moving);
    // Taking the errors also empties the log, so the probe does not leave its own error for the
    // next check.
    return !TakeErrors().empty();
  };
  for (const auto& interrupt : interruptions) {
    PickUp(*this, "Cotton");
    ASSERT_FALSE(isRouterFree());
    interrupt();
    Wait(2);
    // This comes before the probe, which logs an error itself when the router is free.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_TRUE(isRouterFree());
    // The drag has ended but the pointer is still down, and the next round must begin with it up.
    Release();
    Wait(1);
  }
}

}  // namespace
