/*
 * Checks how a doll is opened from the main menu, how a failed opening is cleaned up and what
 * going home brings back. A tap starts a voice and shows the spinner, the opening follows once the
 * voice is over, and the report to the server names the doll.
 */
#include "contest/photo/screen_shot_screen_controller.h"
#include "dressup/doll_dress_up.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/tasks/clock.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/menu_playing.h"

namespace ribbon {
namespace {

using Opening = MenuPlaying;

TEST_F(Opening, ADollOpensOnceAfterHerVoiceAndHomeSpinsTheCarouselAgain) {
  StartWithAllDolls();
  Object listener;
  double voiceEnd = 0;
  AudioSource::ClipStarted().Connect(
      &listener, [&](const auto&, const AudioClip& clip) { voiceEnd = Clock::Now() + clip.Length(); });
  TapAt(ToScreen(Vec2(Find("PlayHint").Position())), 0.1);
  EXPECT_TRUE(IsSpinnerShown());
  EXPECT_THAT(playedSounds.back(), HasSubstr("voice_care"));
  // Another doll chosen while zuri is opening must be ignored; the single report below names zuri.
  EventBus::Send(&IGManager::OnChoseDoll, CarouselNode("mira").GetComponent<DollInMainMenu>());
  // Copied now, since the next clip to start overwrites voiceEnd.
  const double earliest = voiceEnd;
  WaitUntil("the opening", [&] { return !The<GManager>().IsMainDollAlreadyLoaded(); });
  EXPECT_GE(Clock::Now() + 0.001, earliest);
  EXPECT_FALSE(IsShown("Carousel"));

  Wait(0.5);
  const auto reports = Server().Requests("/controller/UserAction");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_THAT(reports[0].body, AllOf(HasSubstr("\"OpenDoll\""), HasSubstr("\"zuri\""), HasSubstr("false")));

  bool hasSpun = false;
  // The hook wraps each frame and must call step itself. It refers to the local hasSpun, so it is
  // removed before that goes out of scope.
  aroundFrame = [&](const auto& step) {
    step();
    hasSpun |= IsMoving();
  };
  GoHome(*this);
  aroundFrame = {};
  EXPECT_TRUE(hasSpun);
  EXPECT_FALSE(IsSpinnerShown());
  EXPECT_FALSE(FindObjectOfType<DollDressUp>());
  OpenDoll(*this, "hana");
}

TEST_F(Opening, AFailedOpeningIsTornDownAndLeavesTheMenuWorking) {
  StartWithAllDolls();
  // The last of the three screens, so that the other two have been built.
  The<ScreenShotScreenController>().DestroyComponent();
  Tap(CarouselNode("zuri"));
  WaitUntil("the spinner to hide", [&] { return !IsSpinnerShown(); });
  Step();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("zuri could not be opened")));
  EXPECT_FALSE(The<GManager>().IsMainDollAlreadyLoaded());
  EXPECT_FALSE(FindObjectOfType<DollDressUp>());
  SwipeTo(*this, "hana");
}

}  // namespace
}  // namespace ribbon
