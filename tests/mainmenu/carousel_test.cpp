/*
 * Plays the main menu through simulated touches and bus events and checks how the row of dolls
 * spins, snaps, wraps round and swaps placeholders for downloaded dolls. Server faults and the
 * shipped list are set before the menu starts; after that a test moves the row, waits for it to
 * rest and reads positions, titles and requests. With all dolls the row is a ring of mira, zuri,
 * hana, poppy, anika and luna, and several expected results follow from that order. An empty list
 * of UserAction requests means that no doll was opened.
 */
#include <fmt/core.h>

#include "contest/photo/screen_shot_screen_controller.h"
#include "core/events/localization_events.h"
#include "core/records/catalogue.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/clock.h"
#include "mainmenu/carousel/doll_scale_swapper.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/main_menu_controller.h"
#include "mainmenu/menu_playing.h"

namespace ribbon {
namespace {

class Carousel : public MenuPlaying {
 protected:
  // The change waits in a hook that runs before the scene, so this must be called before the
  // start. The list is copied into the hook, which outlives this call.
  void ShipOnly(std::vector<std::string> dolls) {
    options.beforeScene = [this, dolls] {
      _catalogue = Resources().Load<Catalogue>("catalogue");
      _catalogue->dolls = dolls;
    };
  }
  void ListNoDolls() { Server().Publish("/dollsList.json", R"({"dolls": []})"); }
  MainMenuController& Menu() { return The<MainMenuController>(); }
  // Where she stands, which is within her reach even while the row moves.
  void TapOn(std::string_view doll, double waitSeconds) {
    TapAt(ToScreen(Vec2(CarouselNode(doll).Position())), waitSeconds);
  }
  static bool IsAnimated(std::string_view doll) {
    return !!CarouselNode(doll).GetComponentInChildren<SkeletonAnimation>()->GetSkeleton().CurrentEntry();
  }

 private:
  std::shared_ptr<Catalogue> _catalogue;
};

TEST(DollScale, FallsFromTheCentreToTheNormalScale) {
  const DollScaleSwapperData data;
  EXPECT_NEAR(data.ScaleAt(0), 1.324, 0.001);
  EXPECT_FLOAT_EQ(data.ScaleAt(-5.5), 1.2);
  EXPECT_FLOAT_EQ(data.ScaleAt(12), 0.9);
}

TEST_F(Carousel, TheIntroSpinEndsOnADollInEveryScreenShape) {
  for (const Vec2i& size : {Vec2i(540, 1200), {540, 1080}, {540, 960}, {600, 960}, {768, 1024}}) {
    options.screenSize = size;
    StartWithAllDolls();
    EXPECT_NEAR(XOf("zuri"), 0, 0.02) << size.x << "x" << size.y;
    EXPECT_TRUE(IsAnimated("mira") && IsAnimated("zuri"));
    EXPECT_FALSE(IsAnimated("anika"));
    for (const char* doll : {"hana", "zuri", "luna"}) SwipeTo(*this, doll);
  }
}

TEST_F(Carousel, TheSideDollsKeepClearOfTheCentredOneOnEveryShape) {
  const auto reach = [](std::string_view doll) {
    return CarouselNode(doll).GetComponentInChildren<SkeletonAnimation>()->Bounds();
  };
  for (const Vec2i& size : {Vec2i(540, 1200), {540, 1080}, {540, 960}, {600, 960}, {768, 1024}}) {
    options.screenSize = size;
    StartWithAllDolls();
    // The neighbours come from this snapshot, since swiping reorders the live row. Adding the size
    // before subtracting keeps the unsigned index from wrapping below zero: for i = 0 of 6 it
    // gives 5.
    const std::vector<std::string> row = Row();
    for (std::size_t i = 0; i < row.size(); ++i) {
      SwipeTo(*this, row[i]);
      const Rect centred = reach(row[i]);
      // The boxes take in the corners beside a gown's waist, so they may touch a little where the gowns
      // don't.
      EXPECT_LT(reach(row[(i + row.size() - 1) % row.size()]).max.x - centred.min.x, 0.35f)
          << size.x << "x" << size.y << " " << row[i];
      EXPECT_LT(centred.max.x - reach(row[(i + 1) % row.size()]).min.x, 0.35f)
          << size.x << "x" << size.y << " " << row[i];
    }
  }
}

TEST_F(Carousel, ASwipeGoesOnADollForEveryThreeUnitsInTheFingersDirection) {
  StartWithAllDolls();
  // The number of steps is shift / 3, with halves going to the even number: 1.5 stays on zuri, 4.5
  // moves two dolls to luna and 7.5 moves two as well. A shift of -12 goes four the other way,
  // past anika to luna. The last case holds the finger for 0.5 s, too long for a swipe, so the row
  // returns.
  const struct {
    float shift;
    double seconds;
    std::string doll;
  } cases[] = {{1.2f, 0.2, "zuri"}, {1.5f, 0.2, "zuri"}, {1.6f, 0.2, "mira"},
               {4.5f, 0.2, "luna"}, {7.5f, 0.2, "luna"}, {-4.5f, 0.2, "poppy"},
               {9, 0.2, "anika"},   {-12, 0.2, "luna"},  {9, 0.5, "zuri"}};
  for (const auto& [shift, seconds, doll] : cases) {
    SCOPED_TRACE(shift);
    SwipeTo(*this, "zuri");
    EventBus::Send(&ICalculatorScrollDeviation::OnBeginningDragging, Vec2());
    Wait(seconds);
    EventBus::Send(&ICalculatorScrollDeviation::OnDragEnded, Vec2(shift, 0));
    // A finger moving right must bring the doll in from the left, and the reverse, even where the
    // ring offers a shorter way: at -12 luna comes four places from the right instead of two from
    // the left.
    if (doll != "zuri") EXPECT_LT(XOf(doll) * shift, 0);
    WaitForCarousel(*this);
    EXPECT_EQ(CentredDoll(), doll);
    EXPECT_NEAR(XOf(doll), 0, 0.1);
    EXPECT_THAT(Row(), SizeIs(6));
  }
}

TEST_F(Carousel, TheRowKeepsUpWithAJerkPastManyDolls) {
  StartWithAllDolls();
  // Each drag takes two frames. A doll at either end of the row would have an empty side, so the
  // row must have been rearranged round the centred one.
  for (const float distance : {-40.f, -40.f, 60.f}) {
    Drag(ToScreen({0, 0}), ToScreen({distance, 0}), 2 * kFrame);
    WaitForCarousel(*this);
    EXPECT_NEAR(XOf(CentredDoll()), 0, 0.1);
    EXPECT_THAT(CentredDoll(), Not(AnyOf(Row().front(), Row().back())));
  }
}

TEST_F(Carousel, TheRowFollowsTheFingerAndATapBringsADollToTheFront) {
  QuickStart(*this);
  Wait(0.5);
  Press(ToScreen({0, 0}));
  MoveTo(ToScreen({1, 0}));
  // The finger has taken over, so the row no longer moves by itself, and going from 1 to -1 shifts
  // it by the same 2 units.
  EXPECT_FALSE(IsMoving());
  const std::string held = CentredDoll();
  const float before = XOf(held);
  MoveTo(ToScreen({-1, 0}));
  EXPECT_NEAR(XOf(held), before - 2, 0.01);
  Release();

  SwipeTo(*this, "mira");
  Swipe(*this, -2);
  EXPECT_EQ(Title(), "Zuri");
  Tap(CarouselNode("hana"));
  WaitForCarousel(*this);
  EXPECT_EQ(Title(), "Hana");
  // Tapping a side doll centres her; the spinner would mean that she was being opened.
  EXPECT_FALSE(IsSpinnerShown());
  EXPECT_GT(CarouselNode("hana").SortingOrder(), CarouselNode("zuri").SortingOrder());
  EXPECT_GT(CarouselNode("hana").LocalScale().x, CarouselNode("zuri").LocalScale().x);
}

TEST_F(Carousel, ATapDuringAMoveRetargetsItAndOpensNothing) {
  QuickStart(*this);
  WaitUntil("the spin to slow down", [&] { return CentredDoll() == "hana"; });
  Wait(1.2);
  // A tap on a centred doll at rest opens her, so the test means nothing unless the row is still
  // moving.
  ASSERT_TRUE(IsMoving());
  const std::string tapped = CentredDoll();
  Tap(CarouselNode(tapped));
  WaitForCarousel(*this);
  EXPECT_EQ(CentredDoll(), tapped);
  EXPECT_THAT(Server().Requests("/controller/UserAction"), IsEmpty());
}

TEST_F(Carousel, ADollHeedsATapOnlyAFractionOfASecondAfterTheLastSheHeeded) {
  StartWithAllDolls();
  // A heeded tap plays a voice, so the number of voices tells how many taps counted.
  const auto voices = [&] {
    return std::ranges::count_if(playedSounds, [](const auto& sound) { return sound.starts_with("voice"); });
  };
  const std::vector<std::string> row = Row();
  const auto centred = std::ranges::find(row, CentredDoll());
  ASSERT_TRUE(centred != row.begin() && centred + 1 != row.end());
  const std::string &left = *(centred - 1), &right = *(centred + 1);
  const auto before = voices();

  // The first sets the row going towards her; the second is too soon after it.
  TapOn(right, 0.2);
  TapOn(right, 0.25);
  EXPECT_EQ(voices(), before + 1);
  // Taps on another doll are not spaced against hers, and hers is heeded again once the time is up.
  TapOn(left, 0);
  // By now at least 0.45 s have passed since her first tap, the last one she heeded; the 0.2 s
  // before the second was too short.
  TapOn(right, 0);
  EXPECT_EQ(voices(), before + 3);
  WaitForCarousel(*this);
  EXPECT_EQ(CentredDoll(), right);
  EXPECT_THAT(Server().Requests("/controller/UserAction"), IsEmpty());
}

TEST_F(Carousel, APickedDollHeedsNoTapForASecond) {
  StartWithAllDolls();
  // An opening that fails is over before the second is, and leaves the carousel within reach.
  The<ScreenShotScreenController>().DestroyComponent();
  const std::string centred = CentredDoll();
  const double picked = Clock::Now();
  Tap(CarouselNode(centred));
  WaitUntil("the failed opening", [&] { return !IsSpinnerShown(); });
  // The next tap proves something only while the second after the pick is still running.
  ASSERT_LT(Clock::Now() - picked, 0.9);
  TapOn(centred, 0.05);
  EXPECT_FALSE(IsSpinnerShown()) << "a tap within the second opened her again";
  // The pick itself comes a frame or two after the press.
  Wait(1.05 - (Clock::Now() - picked));
  Tap(CarouselNode(centred));
  WaitUntil("the second failed opening", [&] { return !IsSpinnerShown(); });
  Step();
  // Two errors for three taps: the middle one started no opening.
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr(centred + " could not be opened")).Times(2));
}

TEST_F(Carousel, ASnapWithTheWrongSideStillEndsInTheCentre) {
  StartWithAllDolls();
  const Ref<ITransformable> hana = CarouselNode("hana").GetComponent<ITransformable>();
  // Hana stands one spacing to the right, yet the left side is passed for her. Her first step must
  // already bring her closer.
  EventBus::Send(&IMoveCoroutineController::StartMoveCoroutine, hana, SidesEnum::LeftSide);
  Step();
  EXPECT_LT(XOf("hana"), Spacing());
  WaitForCarousel(*this);
  EXPECT_EQ(CentredDoll(), "hana");
}

TEST_F(Carousel, ACentredPlaceholderOpensNothingAndTurnsIntoItsDoll) {
  Stall("/bundles/dolls");
  QuickStart(*this);
  SwipeTo(*this, "anika");
  Tap(CarouselNode("anika"));
  EXPECT_EQ(Title(), "-");
  EXPECT_FALSE(IsSpinnerShown());
  // World scale takes in the parents, so the comparison holds however the doll is hung in the
  // tree.
  const float scale = CarouselNode("anika").WorldScale().x;

  EndStall();
  WaitForDownloadOf(*this, "anika");
  EXPECT_EQ(Title(), "Anika");
  EXPECT_NEAR(CarouselNode("anika").WorldScale().x, scale, 0.001);
  EXPECT_TRUE(IsAnimated("anika"));
  Step();
  EXPECT_THAT(CarouselNode("anika").Parent()->Components(), IsEmpty());
  EXPECT_THAT(CarouselNode("anika").Parent()->Children(), SizeIs(1));
  Swipe(*this, 2);
  EXPECT_THAT(Row(), SizeIs(6));
  OpenDoll(*this, "anika");
}

// A shape each, since a doll who has been downloaded once arrives at the start without a placeholder.
class Arrivals : public Carousel, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Hearts and stars once landed on Anika's cheek and on Luna's face.
TEST_P(Arrivals, BurstAroundTheNewDollsAndKeepOffEveryFace) {
  const auto figure = [](std::string_view doll) {
    return CarouselNode(doll).GetComponentInChildren<SkeletonAnimation>();
  };
  options.screenSize = {GetParam().first, GetParam().second};
  Stall("/bundles/dolls");
  QuickStart(*this);
  SwipeTo(*this, "anika");
  EndStall();
  // Anika arrives in the centre, and Luna beside her.
  std::map<std::string, std::vector<Rect>> bursts;
  // The condition runs again and again while frames pass, and collects the particle boxes of each
  // pass. Using &= without leaving early gathers both dolls' boxes every time, and the wait ends
  // when both figures exist and no particle system of theirs is playing.
  WaitUntil("both bursts", [&] {
    bool isOver = true;
    for (const char* doll : {"anika", "luna"}) {
      isOver &= !!figure(doll);
      for (const auto& system : CarouselNode(doll).GetComponentsInChildren<ParticleSystem>()) {
        std::ranges::copy(system->ParticleBoxes(), std::back_inserter(bursts[doll]));
        isOver &= !system->IsPlaying();
      }
    }
    return isOver;
  });
  ASSERT_THAT(bursts["anika"], Not(IsEmpty()));
  ASSERT_THAT(bursts["luna"], Not(IsEmpty()));

  for (const std::string& doll : Row()) {
    // Her eyes and lips, and her cheeks between them.
    const Ref<SkeletonAnimation> shown = figure(doll);
    // Emptying the other slots shrinks Bounds to a box round eyes and mouth. The dolls stay that
    // way, so checks that need whole figures have to come earlier.
    for (const Ref<Slot>& slot : shown->GetSkeleton().Slots()) {
      if (!slot->Name().starts_with("eye_") && !slot->Name().starts_with("mouth_")) slot->ClearAttachment();
    }
    const Rect face = shown->Bounds();
    for (const auto& [arrival, boxes] : bursts) {
      EXPECT_EQ(std::ranges::count_if(boxes, [&](const Rect& box) { return box.Overlaps(face); }), 0)
          << arrival << "'s burst on " << doll << "'s face";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Arrivals,
                         ::testing::Values(std::pair(540, 1200), std::pair(540, 1080), std::pair(540, 960),
                                           std::pair(600, 960), std::pair(768, 1024)),
                         [](const auto& shape) {
                           // GoogleTest accepts letters, digits and underscores in these names, as
                           // in 540x1200.
                           return fmt::format("{}x{}", shape.param.first, shape.param.second);
                         });

TEST_F(Carousel, ASnapToAPlaceholderCarriesOnWithItsDoll) {
  ShipOnly({"mira", "zuri", "hana"});
  ListNoDolls();
  StartUp(*this);
  Menu().AddLoadingDoll("poppy").Forget();
  Step(2);
  // The placeholder is made the main doll first, so the swap falls in the middle of the move:
  // poppy must still be off centre after it and come to rest there later.
  EventBus::Send(&ICreatedDollsController::IsMainDoll, CarouselNode("poppy").GetComponent<IDollInMainMenu>());
  const Task<> swap = Menu().SwapFromLoadingToDoll("poppy");
  WaitUntil("the swap", [&] { return !swap.IsRunning(); });
  EXPECT_GT(XOf("poppy"), 0.1);
  WaitForCarousel(*this);
  EXPECT_NEAR(XOf("poppy"), 0, 0.1);
}

TEST_F(Carousel, TheRowComesToRestWhenThePlaceholderUnderTheFingerIsSwapped) {
  Stall("/bundles/dolls");
  QuickStart(*this);
  SwipeTo(*this, "anika");
  Press(ToScreen({0, 0}));
  MoveTo(ToScreen({1.5f, 0}), 0.5);
  EndStall();
  WaitForDownloadOf(*this, "anika");
  // The finger stays down across the swap and moves on afterwards, so the drag has to carry over
  // to the new doll.
  MoveTo(ToScreen({1.8f, 0}));
  Release();
  WaitForCarousel(*this);
  EXPECT_NEAR(XOf("anika"), 0, 0.1);
  SwipeTo(*this, "poppy");
}

TEST_F(Carousel, TheRowCanBeShiftedStraightToADoll) {
  StartWithAllDolls();
  const float centreScale = CarouselNode("zuri").LocalScale().x;
  // Counting from 0 in mira, zuri, hana, poppy, 3 is poppy. Two frames leave no time for a slide,
  // so position and scale must be set at once.
  EventBus::Send(&IPositionSwapperX::ShiftUpToInitialDoll, 3);
  Step(2);
  EXPECT_NEAR(XOf("poppy"), 0, 0.001);
  EXPECT_NEAR(CarouselNode("poppy").LocalScale().x, centreScale, 0.01);
  EXPECT_THAT(Row(), SizeIs(6));
}

TEST_F(Carousel, FivePlaceholdersStandAtOnceAndADollWhoOvertakesHersNeedsNone) {
  ShipOnly({"mira", "zuri"});
  ListNoDolls();
  StartUp(*this);
  Swipe(*this, 2);
  // Eight are asked for and five stand: hana, a, b, c and d. Poppy is swapped in while hers still
  // waits, so none is freed. When hana's turns into the doll, the free stand goes past poppy to e,
  // and f still waits.
  for (const char* name : {"hana", "a", "b", "c", "d", "poppy", "e", "f"})
    Menu().AddLoadingDoll(name).Forget();
  Wait(0.5);
  EXPECT_THAT(FindAll("Placeholder/Stand"), SizeIs(5));

  Menu().SwapFromLoadingToDoll("poppy").Forget();
  Wait(0.5);
  EXPECT_TRUE(CarouselNode("poppy").GetComponent<DollInMainMenu>());
  Menu().SwapFromLoadingToDoll("hana").Forget();
  Wait(0.5);
  EXPECT_THAT(FindAll("Placeholder/Stand"), SizeIs(5));
  EXPECT_THAT(Row(), ElementsAre(_, _, "hana", "a", "b", "c", "d", "poppy", "e"));

  // Mira was shipped and has no placeholder to swap; Result rethrows the task's error.
  EXPECT_THROW(Menu().SwapFromLoadingToDoll("mira").Result(), ArgumentError);
}

TEST_F(Carousel, AShortRowIsCentredInsteadOfSpun) {
  ListNoDolls();
  for (const auto& dolls : {std::vector<std::string>{"mira"}, {"mira", "zuri", "hana"}}) {
    ShipOnly(dolls);
    StartUp(*this);
    EXPECT_NEAR(XOf(CentredDoll()), 0, 0.1);
    EXPECT_EQ(Title(), dolls.size() == 1 ? "Mira" : "Zuri");
  }
}

TEST_F(Carousel, AShippedDollWhoCannotBeLoadedIsSkipped) {
  ShipOnly({"mira", "nobody", "zuri", "hana", "poppy"});
  StartWithAllDolls();
  EXPECT_THAT(Row(), UnorderedElementsAre("mira", "zuri", "hana", "poppy", "anika", "luna"));
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("nobody"))));
}

TEST_F(Carousel, TheTitleFollowsTheLanguageAndAMissingNameFallsBackToTheFirst) {
  constexpr int kRussian = 4;
  StartWithAllDolls();
  SwipeTo(*this, "mira");
  EventBus::Send(&ILocalizationManager::OnSwapLanguage, kRussian);
  EXPECT_EQ(Title(), "Мира");

  const auto mira = CarouselNode("mira").GetComponent<DollInMainMenu>();
  // No French name is found, so the first name is used and the failure is logged once.
  mira->SetLocalizationName(SystemLanguage::French);
  EXPECT_EQ(mira->CurrentName(), "Mira");
  EXPECT_THAT(TakeErrors(), ElementsAre("ArgumentError: SetLocalizationName French"));
}

}  // namespace
}  // namespace ribbon
