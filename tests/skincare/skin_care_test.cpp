/*
 * Plays the skin care screens with real drags and taps, and checks that blemishes, tools, sounds
 * and the next button end up in the right state. The fixture starts the game, and OpenAtTable
 * brings up a doll with one of three tables of tools. Many tests break off something under way,
 * such as a slide, a falling drop or a busy finger, and then show that the table or doll that
 * follows works as usual. Where a gesture cannot produce the case, they send the event directly.
 */
#include "core/events/navigation_events.h"
#include "core/events/screen_changer_events.h"
#include "core/events/skincare_events.h"
#include "core/utility/reflection_tools.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/screen.h"
#include "skincare/blemishes/bad_on_face.h"
#include "skincare/blemishes/mask.h"
#include "skincare/blemishes/spawn_places.h"
#include "skincare/skin_care_settings.h"
#include "skincare/tools/cream.h"
#include "skincare/tools/cucumber.h"
#include "skincare/tools/slot_on_table.h"
#include "skincare/tools/tweezers.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/skincare_moves.h"

using namespace ribbon;
using namespace support;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct SkinCare : Playing {
  SkinCare() { QuickStart(*this); }

  // Table 0 holds the cream and the cotton, table 1 the tweezers, patches and cucumber, table 2
  // the brush and the shower.
  void OpenAtTable(int table) {
    OpenDoll(*this);
    Wait(0.2);
    for (int i = 0; i < table; ++i) NextTable(*this);
  }

  SpriteRenderer& PictureOf(std::string_view path) { return *Find(path).GetComponent<SpriteRenderer>(); }
  bool AreEyesClosed() { return PictureOf("Eyes").GetSprite()->Name() == "eyes_closed"; }
  bool IsBlushing() { return PictureOf("Blush").GetColor().a > 0; }
  // Counts the pixels of the mask's picture that are not fully transparent. Every call also checks
  // that the mask's own marks add up to the same number, so a test that paints or washes covers
  // both.
  int PaintedPixels() {
    const auto& pixels = PictureOf("Mask").GetSprite()->GetTexture()->GetPixels();
    const auto painted = std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a != 0; });
    EXPECT_EQ(painted, std::ranges::count(The<Mask>().PixelsMaskOnFace(), true))
        << "marks follow the picture";
    return static_cast<int>(painted);
  }
  bool IsWaterHeard() {
    return std::ranges::any_of(
        World::Current().Root().GetComponentsInChildren<AudioSource>(), [](const auto& source) {
          return source->IsPlaying() && source->Clip() && source->Clip()->Name().ends_with("shower");
        });
  }
  // For what a tap on the home button would do while the finger is busy.
  void ForceHome() {
    // Going home is started without waiting for it, and the finger is lifted while it is under
    // way. Only then does the test wait for the home screen.
    EventBus::Query(&ISceneController::EnableStartScreen).Forget();
    Release();
    WaitForHome(*this);
  }
};

struct EachDoll : SkinCare, ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(SkinCare, EachDoll,
                         ::testing::Values("mira", "zuri", "hana", "poppy", "anika", "luna"));

TEST_P(EachDoll, AllThreeScreensAreFinishedByDragging) {
  OpenDoll(*this, GetParam());
  Wait(0.2);
  EXPECT_FALSE(IsNextButtonPulsing());
  TreatFace(*this);
  Wait(0.2);
  for (const char* blemish : {"Acne", "Dirt", "Hair"}) EXPECT_FALSE(IsShown(blemish)) << blemish;
  EXPECT_EQ(PictureOf("DarkCircles").GetColor().a, 0);
  EXPECT_EQ(PaintedPixels(), 0);
  EXPECT_TRUE(IsBlushing());
  EXPECT_FALSE(AreEyesClosed());
  for (const char* sound : {"cream", "cotton", "patch", "tweezers", "brush", "shower", "voice_care"}) {
    EXPECT_THAT(playedSounds, Contains(HasSubstr(sound)));
  }
}

// How far from her centre an acne's hit box reaches that way.
float Reach(const Acne& acne, Vec2 way) {
  // Halves the range between a distance known to be inside and one taken to be outside. It relies
  // on the box reaching less than 10 units and on the direction having length 1. Thirty halvings
  // narrow 10 units down to about a hundred-millionth.
  float inside = 0, outside = 10;
  for (int step = 0; step < 30; ++step) {
    const float middle = (inside + outside) / 2;
    (acne.InArea(acne.Position() + middle * way) ? inside : outside) = middle;
  }
  return inside;
}

// Each acne goes to an area at random, so all of them may go to one, where ten random tries must find room
// outside the hit boxes of those before: an area must have room for twice her most acne, packed.
TEST_P(EachDoll, EveryAcneAreaHasRoomForAllOfHerAcne) {
  OpenDoll(*this, GetParam());
  Wait(0.2);
  const auto acne = World::Current().Root().GetComponentsInChildren<Acne>();
  ASSERT_FALSE(acne.empty());
  // An acne must lie outside the boxes of the others, so two of them need one reach between their
  // centres along an axis. The first acne stands for all.
  const Vec2 apart{Reach(*acne.front(), {1, 0}), Reach(*acne.front(), {0, 1})};
  const int most = The<SkinCareSettings>().acneCreatorData.maxCountOfAcne;
  for (const auto& area : World::Current().Root().GetComponentsInChildren<AcneArea>()) {
    const Vec2 size = area->BoxCollider2D()->Bounds().Size();
    // The number of places is the area's size divided by the reach along both axes. An area of 4
    // by 3 with a reach of 0.5 each way has 8 * 6 = 48 places, enough for up to 24 acne.
    EXPECT_GE(size.x / apart.x * size.y / apart.y, 2 * most) << area->node().Name();
  }
}

TEST_F(SkinCare, GoingHomeInTheMiddleOfAnyToolLeavesTheNextDollClean) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "Cream", "Acne"},       {0, "Cotton", "Dirt"}, {1, "Tweezers", "Hair"}, {1, "Patches", "LeftEye"},
      {1, "Cucumber", "LeftEye"}, {2, "Brush", "Mask"},  {2, "Shower", "Mask"}};
  for (const auto& [table, tool, target] : cases) {
    SCOPED_TRACE(tool);
    OpenAtTable(table);
    EXPECT_FALSE(AreEyesClosed());
    EXPECT_FALSE(IsNextButtonPulsing());
    PickUp(*this, tool);
    Aim(*this, Vec2(Find(target).Position()), 0.6);
    Wait(0.3);
    // The water must run while the shower is held over the mask and for no other tool. The cast to
    // a string makes this compare the text, not the pointers.
    EXPECT_EQ(IsWaterHeard(), tool == std::string("Shower"));
    // Forgets the sounds of using the tool, so that a voice heard below can come only from
    // leaving.
    playedSounds.clear();
    ForceHome();
    EXPECT_FALSE(IsWaterHeard());
    EXPECT_THAT(playedSounds, Not(Contains(HasSubstr("voice_care")))) << "leaving is not a cure";
    // A wait flag left on by the broken-off tool would hold up the next doll.
    EXPECT_FALSE(EventBus::Query<ISkinCareScreenChanger>(&IWaitebleBool::WaitWhenItTrue));
  }
  // After all seven interruptions, another doll must still be curable from start to end.
  OpenDoll(*this, "zuri");
  TreatFace(*this);
}

TEST_F(SkinCare, ASlideCutShortByTheWayHomeDoesNotHoldUpTheNextDoll) {
  OpenAtTable(0);
  EventBus::Send(&IDressUpScreenController::OnNextButtonClick);
  // The second click comes while the first slide is running and has to wait for it. Three steps
  // later the way home cuts off both the running slide and the waiting one.
  EventBus::Send(&IDressUpScreenController::OnNextButtonClick);
  Step(3);
  ForceHome();
  OpenAtTable(1);
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Tweezers")));
  // The brush belongs to table 2. Seeing it would mean that the waiting slide was carried over to
  // the new doll.
  EXPECT_FALSE(IsShown("Tools/Brush"));
}

TEST_F(SkinCare, ASlideThatFailsDropsTheWaitingStepsAndFreesTheTable) {
  OpenAtTable(0);
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsLeft, 1);
  Step(3);
  // From here on no table can be laid.
  EventBus::RaiseEvent<IToolsCreator>([](IToolsCreator& creator) { creator.InitData({}, nullptr, nullptr); });
  // This slide needs table 2, which can no longer be laid, so it fails. The two steps back are
  // queued behind it and must go with it, which leaves table 1 in place.
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsLeft, 2);
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsRight);
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsRight);
  Wait(2);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ArgumentError")));
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Tweezers"))) << "the steps back were dropped";

  // The same steps back now work, so the failed slide no longer blocks the table.
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsRight);
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsRight);
  Wait(1.5);
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Cream")));
}

TEST_F(SkinCare, ABrushStepUploadsOnlyThePixelsAroundTheBrush) {
  OpenAtTable(2);
  Texture& picture = *PictureOf("Mask").GetSprite()->GetTexture();
  // The cheeks mirror each other: 1.7 to the right of the mask's centre, and 1.7 - 3.4 = -1.7, to
  // the left.
  const Vec2 cheek = The<Mask>().Position() + Vec2(1.7f, -1.6f), otherCheek = cheek - Vec2(3.4f, 0);
  const auto shownAt = [&](Vec2 point) {
    const Vec2i pixel(ToScreen(point));
    return Screen::Capture()->GetPixel(pixel.x, pixel.y);
  };
  const Pixel bare = shownAt(cheek), otherBare = shownAt(otherCheek);

  // A stain that the texture is not told of shows only when its pixels are uploaded along with others.
  const Pixel stain{0, 0, 255, 255};
  // Writes into the picture's memory without its setters, so that the texture has no changed
  // region to upload.
  auto& pixels = const_cast<std::vector<Pixel>&>(picture.GetPixels());
  for (int y = 0; y < picture.Height(); ++y)
    std::fill_n(pixels.begin() + y * picture.Width(), picture.Width() / 2, stain);
  // Paints on the right cheek, while the stain fills the left half of every row. If the whole
  // picture were uploaded, the stain would show on the other cheek.
  EventBus::Send(&IColoringRawImage::ToVisibleState, cheek);
  EXPECT_NE(shownAt(cheek), bare);
  EXPECT_EQ(shownAt(otherCheek), otherBare);

  picture.SetPixels(pixels);
  // A full upload does bring out the stain, which proves that its absence above was due to the
  // smaller upload.
  picture.Apply();
  EXPECT_EQ(shownAt(otherCheek), stain);
}

TEST_F(SkinCare, TheCreamFreezesTheNextButtonUntilItsDropsHaveFallen) {
  OpenAtTable(0);
  const std::size_t pimples = FindAll("Acne").size();
  PickUp(*this, "Cream");
  Aim(*this, Vec2(Find("Acne").Position()), 0.6);
  Release();
  WaitFor("Drop");
  // Tapped while a drop is on its way, so the tap must be ignored. Otherwise the table would have
  // moved on and the cream would not be found on it below.
  Tap("NextButton");
  Wait(2.5);
  // One use of the cream over one pimple cures exactly that one.
  EXPECT_EQ(FindAll("Acne").size(), pimples - 1);
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Cream"))) << "the jar is back, on the same table";
  NextTable(*this);
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Patches"))) << "untreated blemishes lock nothing";
}

TEST_F(SkinCare, ACreamWhoseDropsFailStillComesBackAndFreesTheTopButtons) {
  OpenAtTable(0);
  // A template without a drop in it.
  ReflectionTools::SetFieldValue(ReflectionTools::TryToGetType("CreamActive"), The<CreamActive>(),
                                 "dropOfCream", "\"contest/spinner\"");
  PickUp(*this, "Cream");
  Aim(*this, Vec2(Find("Acne").Position()), 0.6);
  Release();
  Wait(2);
  // Exactly one error is expected. Everything after the failed drop still has to run, or the jar
  // would stay in the hand and the buttons would stay frozen.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks the expected component")));
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Cream"))) << "the jar is back on the table";
  EXPECT_EQ(Find("CreamInHand/Picture").LocalPosition(), Vec3()) << "and back on its tool";
  NextTable(*this);
  EXPECT_TRUE(TryPlaceOf(Find("Tools/Patches"))) << "the next button works";
}

TEST_F(SkinCare, CucumbersTakeTheNearerEyeAndKeepBothShutUntilHealed) {
  OpenAtTable(1);
  // Both attempts aim at the right eye. The first leaves a slice there, the second is refused, so
  // the count is 1 each time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PickUp(*this, "Cucumber");
    Aim(*this, EyePosition(*this, false));
    PutDown(*this);
    EXPECT_EQ(FindAll("RightEye/Cucumber").size(), 1u) << "a taken eye gets no second slice";
    EXPECT_TRUE(AreEyesClosed());
  }
  PickUp(*this, "Cucumber");
  Aim(*this, EyePosition(*this, true));
  // Held by its edge, the slice hangs nearer to the taken eye.
  The<CucumberActive>().node().SetPosition(EyePosition(*this, false));
  PutDown(*this);
  // The slice still lands on the free eye, although the tool itself is over the taken one.
  EXPECT_TRUE(IsShown("LeftEye/Cucumber"));
  // Long enough for both eyes to heal. Only then do they open, the slices disappear and the dark
  // circles stop counting as active.
  Wait(3.2);
  EXPECT_FALSE(AreEyesClosed());
  EXPECT_FALSE(IsShown("Face/Cucumber"));
  EXPECT_FALSE(EventBus::Query(&IBadCircle::IsActiveNow));
  EXPECT_FALSE(IsNextButtonPulsing()) << "acne, dirt and hairs are left";
}

TEST_F(SkinCare, ALatePluckStrikesOnlyAHair) {
  OpenAtTable(1);
  // Starts a pluck with nothing in its grip. The strike comes later and goes for whatever is
  // current by then, which the next line makes a patch of dirt.
  The<TweezerActive>().FightAgainst({});
  EventBus::Send(&ICurrentSomethingBadOnFace::SetCurrentBadOnFace, Find("Dirt").GetComponent<IBadOnFace>());
  Wait(0.5);
  // Full opacity shows that the strike passed the dirt by, as it is not a hair.
  EXPECT_EQ(PictureOf("Dirt").GetColor().a, 1);
}

TEST_F(SkinCare, TheLastSpecksOfAMaskGoWithTheShowerAndCanBePaintedAgain) {
  OpenAtTable(2);
  const Vec2 cheek = The<Mask>().Position() + Vec2(1.7f, -1.6f);
  // Over the picture's corners and far outside it: nothing to paint, and nothing read out of bounds.
  for (const Vec2& offset : {Vec2(-3.2f), Vec2(3.2f), Vec2(500, -500)}) {
    EventBus::Send(&IColoringRawImage::ToVisibleState, The<Mask>().Position() + offset);
  }
  // Nothing may be painted yet, since the rounds below compare exact counts.
  ASSERT_EQ(PaintedPixels(), 0);

  int firstCount = 0;
  // The second round paints the same spot after a full wash. An equal count shows that the first
  // round left no marks behind and did not wear out the mask.
  for (int round = 0; round < 2; ++round) {
    EventBus::Send(&IColoringRawImage::ToVisibleState, cheek);
    if (round == 0) firstCount = PaintedPixels();
    EXPECT_EQ(PaintedPixels(), firstCount);
    EXPECT_TRUE(The<Mask>().IsPosBehindMask(cheek));
    // Washing 0.6 to the side of the painted spot leaves some of it, so there are specks for the
    // end of the shower to remove.
    EventBus::Send(&IColoringRawImage::ToDefaultState, cheek + Vec2(0.6f, 0));
    ASSERT_GT(PaintedPixels(), 0);
    The<Mask>().OnShowerOff();
    EXPECT_EQ(PaintedPixels(), 0);
    // One more wash on a mask that is already clean must not make it active again.
    EventBus::Send(&IColoringRawImage::ToDefaultState, cheek);
    EXPECT_FALSE(The<Mask>().isMaskActive());
  }
  Wait(0.5);
  EXPECT_TRUE(The<Mask>().isAlreadyDestroy());
  EXPECT_FALSE(IsBlushing()) << "a barely painted mask ends quietly";
}

TEST_F(SkinCare, TheNextButtonPulsesOnACleanScreenAndOnNoOther) {
  OpenAtTable(0);
  EXPECT_FALSE(IsNextButtonPulsing());
  TreatAcne(*this);
  EXPECT_FALSE(IsNextButtonPulsing()) << "dirt is left";
  WipeDirt(*this);
  // The pulse does not start at once, so the test waits up to 5 seconds for it.
  WaitUntil("the next button's pulse", IsNextButtonPulsing, 5);
  // Going back and forth twice shows that the pulse is judged anew on each table, not remembered
  // from the first visit.
  for (int round = 0; round < 2; ++round) {
    NextTable(*this);
    EXPECT_FALSE(IsNextButtonPulsing()) << "hairs and dark circles are left";
    Tap("PrevButton");
    Wait(0.6);
    EXPECT_TRUE(IsNextButtonPulsing()) << "back on the clean screen";
  }
}

TEST_F(SkinCare, AKindThatNeverAppearedCountsAsTreated) {
  AcneCreatorData& acne = The<SkinCareSettings>().acneCreatorData;
  // The counts have to be set before the doll is opened, since her acne is created from them then.
  acne.minCountOfAcne = acne.maxCountOfAcne = 0;
  OpenAtTable(0);
  PickUp(*this, "Cream");
  // Sweeps the cream over a face without any acne. There is nothing to cure, and the tool must
  // still come back to the table.
  SweepFace(*this, 0.2f);
  PutDown(*this);
  WipeDirt(*this);
  EXPECT_TRUE(IsNextButtonPulsing());
}

TEST_F(SkinCare, AFailedCreatorLeavesNothingForTheNextDoll) {
  // Takes the setting away and keeps it for later, so that creating the dirt fails halfway.
  const auto dirt = std::exchange(The<SkinCareSettings>().dirtCreatorData.dirtDown, {});
  OpenAtTable(0);
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NullReferenceError")));
  GoHome(*this);
  The<SkinCareSettings>().dirtCreatorData.dirtDown = dirt;
  OpenAtTable(0);
  // Dirt left over from the failed attempt would raise this above two.
  EXPECT_EQ(FindAll("Dirt").size(), 2u);
}

TEST_F(SkinCare, SheStillSmilesWhenHerSparklesAreMissing) {
  OpenAtTable(0);
  Find("Face/Shine").Children().front()->Destroy();
  // Lets the destroyed sparkle disappear before the smile is asked for.
  Step();
  EventBus::Send(&IDollSkinningCare::Shine);
  // The smile must not depend on the sparkles, so the mouth changes even though one of them is
  // gone.
  EXPECT_EQ(PictureOf("Face/Mouth").GetSprite()->Name(), "mouth_smile");
}

}  // namespace
