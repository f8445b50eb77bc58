/*
 * Plays the photo screen from end to end and checks what it leaves behind: files in the gallery,
 * toasts, questions on the way home, and the picture uploaded to the contest. The fixture has
 * already started the game and posed a doll when a test body begins, so a test that wants another
 * doll goes home or restarts and poses again. Saved photos are compared with live screen captures
 * by their mean colour about a point of the world. Write faults are switched on around a shot to
 * see that a failure is reported and never counts as a photo.
 */
#include <glm/geometric.hpp>

#include "contest/photo/back_ground_button.h"
#include "contest/photo/photo_album.h"
#include "core/bus/event_bus.h"
#include "core/events/navigation_events.h"
#include "dressup/doll_dress_up.h"
#include "engine/base/files.h"
#include "engine/draw/screen.h"
#include "engine/draw/text.h"
#include "engine/draw/texture.h"
#include "navigation/screens/shown_screen.h"
#include "support/contest_moves.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

struct Photo : Playing {
  void SetUp() override {
    QuickStart(*this);
    PoseForPhoto(*this);
  }
  std::shared_ptr<Texture> LastPhoto() {
    return Texture::FromBytes(ReadFile(Photos(*this).back()), "the photo");
  }
  std::string Toast() { return Find("Toast").GetComponentInChildren<Text>()->GetText(); }

  // Between two pictures of the whole screen, of any size, in the mean colour about a point of the world.
  int Difference(const Texture& a, const Texture& b, Vec2 worldPoint) {
    // Averages a 10 by 10 grid of samples, 0.002 of the picture apart, from 5 steps before the
    // centre to 4 after it. Working in fractions of the screen lets pictures of different sizes be
    // compared: a step is 2.16 pixels across a photo 1080 wide. The point must lie at least a
    // hundredth of the picture from its edges, or samples fall outside.
    const auto mean = [&](const Texture& picture) {
      const Vec2 centre = ToScreen(worldPoint) / Vec2(options.screenSize);
      Vec3 sum(0);
      for (int n = 0; n < 100; ++n) {
        const Vec2i at((centre + Vec2(n % 10 - 5, n / 10 - 5) * 0.002f) * Vec2(picture.Size()));
        const Pixel pixel = picture.GetPixel(at.x, at.y);
        sum += Vec3(pixel.r, pixel.g, pixel.b);
      }
      return sum / 100.f;
    };
    // The distance between the two mean colours in channel units, cut to a whole number: 0 for
    // equal colours, 441 between black and white.
    return static_cast<int>(glm::length(mean(a) - mean(b)));
  }
};

TEST_F(Photo, ShowsDollPetAndBackgroundButNoButtonOrFlash) {
  Tap("BackgroundButton");
  TakePhoto(*this);
  EXPECT_EQ(Toast(), "Image saved to Gallery!");
  ASSERT_THAT(Photos(*this), ElementsAre(ContainsRegex("/Ribbon Room/[Mm]ira .*\\.jpg$")));
  // A JPEG file opens with these two bytes, so the content is checked and not only the extension.
  EXPECT_THAT(ReadFile(Photos(*this)[0]), StartsWith("\xFF\xD8"));
  const auto photo = LastPhoto();
  EXPECT_EQ(photo->Size(), Vec2i(1080, 1920));

  Wait(5);
  const auto screen = Screen::Capture();
  const Vec2 skirt(0, -2), pet(2.9f, -6), backdrop(-5, 3);
  for (const Vec2& point : {skirt, pet, backdrop})
    EXPECT_LT(Difference(*photo, *screen, point), 30) << point.x;

  // A point on the shutter button, a little below its centre. The photo has to differ from the
  // screen there while the button shows and match it once the button is hidden, which proves that
  // the button is what the photo lacks.
  const Vec2 shutter = Vec2(Find("PhotoButton").Position()) + Vec2(0, -0.9f);
  EXPECT_GT(Difference(*photo, *screen, shutter), 50);
  Find("PhotoButton").SetActive(false);
  EXPECT_LT(Difference(*photo, *Screen::Capture(), shutter), 15);
}

// The longer translations once took two lines, which reached down to her hair.
TEST_F(Photo, TheToastShowsBetweenTheTopButtonsAndHerHeadOnEveryShapeAndInEveryLanguage) {
  using enum device::SystemLanguage;
  const std::pair<Vec2i, device::SystemLanguage> cases[] = {{{540, 960}, Spanish}, {{540, 960}, German},
                                                            {{540, 960}, Russian}, {{540, 960}, Japanese},
                                                            {{540, 1200}, German}, {{768, 1024}, Portuguese}};
  for (const auto& [size, language] : cases) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " " << static_cast<int>(language));
    // Size and language are set before the restart, so that the game comes up in them.
    options.screenSize = size;
    options.language = language;
    QuickStart(*this);
    PoseForPhoto(*this, "zuri");
    TakePhoto(*this);
    const Rect toast = Find("Toast/Plate").WorldRect();
    const Rect doll = FindObjectOfType<DollDressUp>()->node().GetComponent<SkeletonAnimation>()->Bounds();
    // World y grows upwards: the lower edge of the toast must be above her highest point, and its
    // upper edge below the lower edge of the home button.
    EXPECT_GT(toast.min.y, doll.max.y);
    EXPECT_LT(toast.max.y, Find("HomeButton").WorldRect().min.y);
  }
}

TEST_F(Photo, TheSendWindowDoesNotOutstayItsDoll) {
  Tap("SendDollButton");
  WaitFor("choose_doll");
  // Leaves by the event bus and not by the home button, so the send window is still open when the
  // screen changes.
  EventBus::Query(&ISceneController::EnableStartScreen).Forget();
  WaitForHome(*this);
  PoseForPhoto(*this, "zuri");
  EXPECT_FALSE(IsShown("choose_doll"));
}

TEST_F(Photo, SendingHerWhileHomeAsksLeavesNoQuestionBehind) {
  // The second tap lands before the question appears.
  TapAt(PlaceOf(Find("HomeButton")), 0.02);
  SendDoll(*this);
  Tap("contest/Close");
  PoseForPhoto(*this, "zuri");
  EXPECT_FALSE(TryPlaceOf(Find("start_over/Yes")));
  // The picture sent counts as a photo until the home button is next tapped.
  GoHome(*this);
}

TEST_F(Photo, HomeAfterAPhotoAsksNothingAndTheNextVisitWithoutOneAsksAgain) {
  TakePhoto(*this);
  // The photo is spent on this visit: going home asks nothing now, but the same step from the next
  // doll, with no photo taken, has to ask.
  GoHome(*this);
  PoseForPhoto(*this, "zuri");
  GoHome(*this, StartOver::asked);
}

TEST_F(Photo, NoneOverwritesAnother) {
  const auto picture = Texture::Blank({8, 8});
  // Three saves under one name must give three files. The slash, the backslash and the line break
  // each become an underscore and the dots stay, so the name turns into ".._a_b_" and cannot lead
  // out of the folder.
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(SavePhoto(*picture, "../a\\b\n"));
  EXPECT_THAT(Photos(*this), AllOf(SizeIs(3), Each(HasSubstr("/Ribbon Room/.._a_b_ "))));
}

TEST_F(Photo, AFailureIsNotReportedAsSuccess) {
  SetWriteFault([](const std::string& path) { return path.find("/gallery/") != path.npos; });
  TakePhoto(*this);
  EXPECT_EQ(Toast(), "The photo could not be saved.");
  EXPECT_THAT(Photos(*this), IsEmpty());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Photo, OnlyASavedPhotoLetsHerGoHomeWithoutAQuestion) {
  // The first fault breaks the write into the gallery, the second the write of a .jpg anywhere
  // else. Each alone must make the shot a failure, so a photo counts only when both writes
  // succeed.
  const std::function<bool(const std::string&)> faults[] = {
      [](const std::string& path) { return path.find("/gallery/") != path.npos; },
      [](const std::string& path) { return path.ends_with(".jpg") && path.find("/gallery/") == path.npos; },
  };
  for (const auto& fault : faults) {
    SetWriteFault(fault);
    TakePhoto(*this);
    SetWriteFault({});
    EXPECT_EQ(Toast(), "The photo could not be saved.");
    TakeErrors();
    // The question must come, as no photo counts yet. Answering No keeps her on this screen, where
    // the next fault is tried.
    Tap("HomeButton");
    Tap("start_over/No");
    EXPECT_EQ(ShownScreen(), SceneNames::ScreenShot);
  }
  TakePhoto(*this);
  Tap("HomeButton");
  Wait(0.5);
  EXPECT_FALSE(TryPlaceOf(Find("start_over/Yes")));
  WaitForHome(*this);
}

TEST_F(Photo, TheBackgroundsGoRoundAndTheNextDollStartsAtHerFirst) {
  const auto shown = [&] { return Find("PhotoBackdrop").GetComponent<Image>()->GetSprite()->Name(); };
  std::vector<std::string> seen{shown()};
  for (int tap = 0; tap < 3; ++tap) {
    Tap("BackgroundButton");
    seen.push_back(shown());
  }
  EXPECT_THAT(seen, ElementsAre(HasSubstr("bedroom"), HasSubstr("garden"), HasSubstr("ballroom"),
                                HasSubstr("bedroom")));

  // Leaves this doll one step into her list. Had the position been kept, the next doll would not
  // open on the beach, her first, with the garden one tap later.
  Tap("BackgroundButton");
  EventBus::Query(&ISceneController::EnableStartScreen).Forget();
  WaitForHome(*this);
  PoseForPhoto(*this, "zuri");
  EXPECT_THAT(shown(), HasSubstr("beach"));
  Tap("BackgroundButton");
  EXPECT_THAT(shown(), HasSubstr("garden"));
}

TEST_F(Photo, ADollWithoutBackgroundsStandsOnAPlainOne) {
  // Empty data makes a doll with no backgrounds. The tap then has nothing to step to, yet the
  // backdrop must keep a sprite and the photo must still be saved.
  The<BackGroundButton>().SetData({});
  Tap("BackgroundButton");
  EXPECT_TRUE(Find("PhotoBackdrop").GetComponent<Image>()->GetSprite());
  TakePhoto(*this);
  EXPECT_THAT(Photos(*this), SizeIs(1));
}

TEST_F(Photo, TheContestPictureHasAClearGroundAndNoDarkFringe) {
  SendDoll(*this);
  std::string png;
  for (const server::Request& request : Server().Requests("/contest/")) {
    if (request.form.contains("image_data")) png = request.form.at("image_data");
  }
  ASSERT_THAT(png, StartsWith("\x89PNG"));
  const auto picture = Texture::FromBytes(png, "the upload");
  ASSERT_EQ(picture->Size(), Vec2i(512));
  // Each n checks one pixel on each of the four edges, so the loop covers the whole border.
  for (int n = 0; n < 512; ++n) {
    for (const Vec2i& at : {Vec2i(0, n), Vec2i(511, n), Vec2i(n, 0), Vec2i(n, 511)}) {
      ASSERT_EQ(picture->GetPixel(at.x, at.y).a, 0) << "she is cut off, or the ground is not clear";
    }
  }
  EXPECT_EQ(picture->GetPixel(256, 256).a, 255);

  // A colour that had been multiplied by its alpha could never exceed it.
  int faint = 0, bright = 0;
  // Only half-clear pixels can tell the two ways of storing colour apart. A red of 200 at alpha 50
  // stays 200 when stored straight, which is above the alpha, but would be 39 if multiplied.
  for (const Pixel& pixel : picture->GetPixels()) {
    if (pixel.a < 16 || pixel.a > 100) continue;
    ++faint;
    bright += pixel.r > pixel.a;
  }
  // Guards the ratio below, which would mean little for a picture with hardly any soft edge.
  EXPECT_GT(faint, 200);
  EXPECT_GT(bright, faint * 0.9);
}

}  // namespace
