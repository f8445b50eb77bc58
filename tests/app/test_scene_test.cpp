/*
 * Plays one doll in the test scene from skin care through dress-up to a saved photo, each step
 * relying on the screen that the one before it reached.
 */
#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"
#include "navigation/screens/shown_screen.h"
#include "support/contest_moves.h"
#include "support/dressup_moves.h"
#include "support/playing.h"
#include "support/skincare_moves.h"

using namespace ribbon;
using namespace support;

namespace {

using TestScene = Playing;

TEST_F(TestScene, PlaysOneDollFromSkinCareToThePhotoScreenWithoutAServer) {
  options.isTestScene = true;
  Launch();
  WaitUntil("skin care", [] { return ShownScreen() == SceneNames::SkinCare; }, 1);
  Wait(0.2);
  EXPECT_FALSE(IsShown("HomeButton"));
  EXPECT_TRUE(IsShown("Hair"));
  TreatFace(*this);

  SkipToDressUp(*this);
  GoToCategory(*this, Category::bag);
  EXPECT_TRUE(Find("CategoryButton").GetComponent<SpriteRenderer>()->GetSprite());
  TapThumbnail(*this, 1);
  EXPECT_TRUE(EventBus::Query(&IDollDressedUp::GetActiveItem, Category::bag));

  SkipToPhoto(*this);
  TakePhoto(*this);
  EXPECT_THAT(Photos(*this), ::testing::SizeIs(1));
  // An empty list shows that the game never asked, which is more than coping with a server that
  // fails.
  EXPECT_THAT(Server().Requests(), ::testing::IsEmpty());
}

}  // namespace
