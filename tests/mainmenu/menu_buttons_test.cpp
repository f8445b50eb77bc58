/*
 * Checks the pulse of the contest button and the opening of the settings window from the running
 * main menu.
 */
#include "engine/draw/sprite_renderer.h"
#include "mainmenu/menu_playing.h"
#include "mainmenu/ui/fashion_weekend_button.h"

namespace ribbon {
namespace {

using MenuButtons = MenuPlaying;

TEST_F(MenuButtons, TheContestButtonPulsesOnceASecondUntilItIsStopped) {
  QuickStart(*this);
  FashionWeekendButton& button = The<FashionWeekendButton>();
  const SpriteRenderer& hint = *button.node().Find("Hint")->GetComponent<SpriteRenderer>();
  // The normal scale is captured here, before the first start, so it is the base for all later
  // readings.
  const auto growth = [&, normal = button.node().LocalScale().x] {
    return button.node().LocalScale().x - normal;
  };

  // A stop and a start in one frame, and a second start, must still leave a single pulse.
  button.AnimateToNextScreen();
  button.StopAnimate();
  button.AnimateToNextScreen();
  Wait(0.25);
  button.AnimateToNextScreen();
  Wait(0.25);
  // Half a second in is the peak of the one-second pulse, 0.05 larger with the hint opaque, and
  // the second start at 0.25 s must not shift it. At a full second both are back.
  EXPECT_NEAR(growth(), 0.05, 0.003);
  EXPECT_NEAR(hint.GetColor().a, 1, 0.05);
  Wait(0.5);
  EXPECT_NEAR(growth(), 0, 0.003);
  EXPECT_NEAR(hint.GetColor().a, 0, 0.05);

  Wait(0.3);
  EXPECT_TRUE(hint.IsEnabled());
  button.StopAnimate();
  Wait(0.4);
  EXPECT_EQ(growth(), 0);
  EXPECT_FALSE(hint.IsEnabled());
}

TEST_F(MenuButtons, TheSettingsButtonOpensItsWindow) {
  QuickStart(*this);
  Tap("SettingsButton");
  EXPECT_TRUE(IsShown("Settings"));
}

}  // namespace
}  // namespace ribbon
