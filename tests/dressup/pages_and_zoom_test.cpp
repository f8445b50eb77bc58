/*
 * Plays the dress-up screen in a running game and measures what stands on it: the category buttons
 * and arrows, the doll's tap area and the scale of the close-up. Many steps send events straight
 * to the controllers instead of tapping, so that page swaps and zooms can overlap within a few
 * frames. A test that changes the options has to call QuickStart again, because the fixture's
 * SetUp has already started the game with the old ones.
 */
#include <glm/geometric.hpp>

#include "core/events/mainmenu_events.h"
#include "core/events/navigation_events.h"
#include "dressing.h"
#include "dressup/pages/middle_button.h"
#include "dressup/zoom_controller.h"
#include "engine/draw/sprite_renderer.h"
#include "navigation/screens/shown_screen.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

using engine::Ref;

struct Pages : Dressing {
  // Buttons without a place to tap are left out, so this is what a player could press at this
  // moment and not what the scene holds.
  std::vector<Category> Buttons() {
    std::vector<Category> categories;
    for (const Ref<Node>& button : FindAll("CategoryButton")) {
      if (TryPlaceOf(*button)) categories.push_back(button->GetComponent<MiddleButton>()->GetCategory());
    }
    return categories;
  }
  // Faster than any finger.
  static void TurnPage() { EventBus::Send(&IDressUpScreenController::OnNextButtonClick); }
  // The category buttons and the arrows that show, on the screen.
  Rect Row() {
    Rect row;
    for (const char* path : {"CategoryButton", "PreviousPage", "NextPage"}) {
      for (const Ref<Node>& shown : FindAll(path)) {
        const Rect box = shown->GetComponent<SpriteRenderer>()->Bounds();
        // The first box replaces the empty rectangle. A union with it could stretch the row
        // towards the origin and shift its centre.
        row = row.IsEmpty() ? box : row.Union(box);
      }
    }
    return Rect{ToScreen(row.min), ToScreen(row.max)};
  }
  // The collider sits on the doll's own node and grows and moves with her, so it matches its
  // earlier bounds again only when a zoom has been fully undone.
  Rect TapArea() { return Doll().node().GetComponent<BoxCollider2D>()->Bounds(); }
  float ZoomScale() { return The<ZoomController>().node().LocalScale().x; }
  void ExpectTapArea(const Rect& area) {
    // The distances of both corners are added up, so position and size have to agree together, in
    // world units.
    EXPECT_LT(glm::length(TapArea().min - area.min) + glm::length(TapArea().max - area.max), 0.01f);
  }
};

TEST_F(Pages, ThePetPageComesFirstOnEveryVisitAndTheArrowsEndWithThePages) {
  // The first visit ends on the last page, so the second one shows whether the screen remembers
  // it. It must start at the pets, whose page goes by Category::None.
  for (int visit = 0; visit < 2; ++visit) {
    Open("luna");
    EXPECT_THAT(Categories(), Contains(Category::None).Times(1));
    EXPECT_THAT(Buttons(), ElementsAre(Category::None));
    EXPECT_FALSE(IsShown("PreviousPage"));
    if (visit == 1) break;
    GoToCategory(*this, Categories().back());
    EXPECT_TRUE(IsShown("PreviousPage"));
    EXPECT_FALSE(IsShown("NextPage"));
    GoHome(*this);
  }
}

TEST_F(Pages, TheRowStandsInTheMiddleWithAnArrowHiddenOnEveryShape) {
  for (const Vec2i& size : {Vec2i(540, 960), {540, 1200}, {768, 1024}}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    options.screenSize = size;
    QuickStart(*this);
    Open("luna");
    // The first page lacks the arrow back, the last lacks the arrow on, and dresses lie between
    // them. The row has to be centred by what shows, not by the room kept for both arrows.
    for (const Category category : {Category::None, Category::dress, Categories().back()}) {
      GoToCategory(*this, category);
      EXPECT_NEAR(Row().Center().x, size.x / 2.f, 1.5f) << EnumName(category);
    }
  }
}

TEST_F(Pages, WithoutContestsThereIsNoPetPage) {
  options.settings = R"({"enableContest": false})";
  QuickStart(*this);
  Open();
  // Dresses come first now, and she already wears one, so a thumbnail is highlighted from the
  // start, which is not so on the pet page.
  EXPECT_THAT(Buttons(), ElementsAre(Category::dress));
  EXPECT_THAT(Selected(), ElementsAre(Worn(Category::dress)));
}

TEST_F(Pages, OfOverlappingSwapsTheNewerWins) {
  Open();
  // The first page comes in without a slide-out, so the older swap would be the last to end.
  TurnPage();
  // Three frames leave the first swap well under way when the way back is asked for.
  Step(3);
  EventBus::Send(&IDressUpScreenController::OnPrevButtonClick);
  Wait(0.8);
  EXPECT_THAT(Buttons(), ElementsAre(Category::None));
  EXPECT_TRUE(TryPlaceOf(Find("NextPage")));

  // The pauses catch the swaps at different stages. Three turns from the pets must still end three
  // pages on, so a turn counts from the page last asked for, not from the one that has finished
  // coming in.
  for (const int frames : {3, 20, 50}) {
    TurnPage();
    Step(frames);
  }
  EXPECT_THAT(Buttons(), ElementsAre(Category::shoes, Category::socks));
  EXPECT_THAT(Selected(), ElementsAre(Worn(Category::shoes)));
}

TEST_F(Pages, TheCloseUpComesAndGoesEvenWhenItIsInterrupted) {
  Open();
  const Rect wholeDoll = TapArea();
  GoToCategory(*this, Category::hair);
  Wait(0.5);
  EXPECT_GT(ZoomScale(), 2);
  EXPECT_LT(Doll().node().Position().y, -10) << "her feet are below the screen";
  // The zoom is turned round every 8 frames, starting from the full close-up. The scale is
  // compared before a frame has passed, so a jump at the start of a zoom would show.
  for (const bool isZoomed : {false, true, false}) {
    const float scale = ZoomScale();
    EventBus::Send(&IZoomController::OnCategoryButtonClick, isZoomed);
    EXPECT_EQ(ZoomScale(), scale) << "it carries on from where it is";
    Step(8);
  }
  Wait(0.5);
  ExpectTapArea(wholeDoll);
  // The tap area alone would not tell under which node she hangs.
  EXPECT_EQ(Doll().node().Parent()->Name(), "DollPlace");
}

TEST_F(Pages, TheCloseUpKeepsBigHairBetweenTheSlidersWithHerFaceInPlaceOnEveryShape) {
  constexpr int kCurlyCloud = 3;
  std::optional<float> faceHeight;
  for (const Vec2i& size : {Vec2i(540, 960), {540, 1080}, {540, 1200}, {600, 960}, {768, 1024}}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    options.screenSize = size;
    QuickStart(*this);
    Open();
    Wear(Category::hair, kCurlyCloud);
    GoToCategory(*this, Category::hair);
    Wait(0.6);
    const float face = ToScreen(TapArea().Center()).y / static_cast<float>(size.y);
    // The height is a share of the screen's, so shapes can be compared. The first shape has
    // nothing to be compared with and passes by itself, and each later one is held against the
    // shape before it.
    EXPECT_NEAR(face, faceHeight.value_or(face), 0.01f);
    faceHeight = face;

    // With everything but the hair cleared, the bounds of the skeleton are those of the hair. The
    // doll is spoilt by this, and the next round starts a new game.
    for (const Ref<Slot>& slot : DollSkeleton().Slots()) {
      if (!slot->Name().starts_with("hair")) slot->ClearAttachment();
    }
    const float hair = Doll().node().GetComponent<SkeletonAnimation>()->Bounds().Size().x;
    const float room =
        Find("SaturationSlider/Bar").WorldRect().min.x - Find("HueSlider/Bar").WorldRect().max.x;
    // The boxes of her curls are a little wider than the curls.
    EXPECT_LT(hair, 1.05f * room);
  }
}

TEST_F(Pages, TheWidestGownsAndThePetKeepClearOfTheSlidersOnEveryShape) {
  // Across, and where they are level with each other.
  const auto gap = [](const Rect& left, const Rect& right) {
    // Boxes at different heights cannot touch and get a plain positive 1. For level ones a left
    // box ending at 2 and a right one starting at 2.3 give 0.3, and an overlap gives a negative
    // number.
    return right.min.y < left.max.y && left.min.y < right.max.y ? right.min.x - left.max.x : 1.f;
  };
  for (const Vec2i& size : {Vec2i(540, 960), {540, 1080}, {540, 1200}, {600, 960}, {768, 1024}}) {
    options.screenSize = size;
    QuickStart(*this);
    for (const char* name : {"mira", "luna"}) {
      SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " " << name);
      Open(name);
      // The pet has to be chosen before the page is left, since her thumbnail is on the first
      // page.
      TapThumbnail(*this, 1);
      GoToCategory(*this, Category::dress);
      // The sliders are measured below, which means something only once they have slid into place.
      ASSERT_TRUE(AreSlidersOpen());
      const Rect doll = Doll().node().GetComponent<SkeletonAnimation>()->Bounds();
      const Rect pet = CurrentPet()->node().GetComponentInChildren<SkeletonAnimation>()->Bounds();
      const Rect hue = Find("HueSlider/Panel").WorldRect();
      const Rect saturation = Find("SaturationSlider/Panel").WorldRect();
      const Rect value = Find("ValueSlider/Panel").WorldRect();
      // Her box is as wide as her hem all the way up, so it is checked against each slider across only.
      EXPECT_GT(doll.min.x - hue.max.x, 0.1f);
      EXPECT_GT(std::min(saturation.min.x, value.min.x) - doll.max.x, 0.1f);
      EXPECT_GT(gap(pet, value), 0);
      GoHome(*this);
    }
  }
}

TEST_F(Pages, TheInstantResetRestoresHerTapArea) {
  Open();
  const Rect wholeDoll = TapArea();
  EventBus::Send(&IZoomController::OnCategoryButtonClick, true);
  Step(10);
  EventBus::Send(&IZoomController::OnChangeScreen, false);
  // This zoom-in comes after the screen has been left and must do nothing. If it were obeyed, her
  // area would be enlarged after the wait.
  EventBus::Send(&IZoomController::OnCategoryButtonClick, true);
  Wait(0.6);
  ExpectTapArea(wholeDoll);
}

TEST_F(Pages, AZoomOutCutShortLeavesHerOnThePhotoScreenAndSheComesBack) {
  Open();
  TapThumbnail(*this, 1);
  const Rect wholeDoll = TapArea();
  const Vec3 petPlace = CurrentPet()->node().Position();
  GoToCategory(*this, Category::neckl);
  TurnPage();
  Wait(0.2);
  const float closeUp = ZoomScale();
  // Waiting for a drop of just 0.1 catches the zoom-out soon after it begins, so the next page
  // turn, which leads to the photo screen, interrupts it.
  WaitUntil("the zoom-out", [&] { return ZoomScale() < closeUp - 0.1f; });
  TurnPage();
  Wait(1);
  ASSERT_EQ(ShownScreen(), SceneNames::ScreenShot);
  // She must have moved out of the zoomed part of the scene, or she would be missing from the
  // photo screen.
  EXPECT_FALSE(Doll().node().IsWithin(*The<ZoomController>().node().Parent()));

  Tap("PrevButton");
  Wait(0.6);
  // Coming back has to undo the interrupted zoom as well: her area, the pet's place and the idle
  // animation are compared with how they were before the close-up.
  ExpectTapArea(wholeDoll);
  EXPECT_LT(glm::length(CurrentPet()->node().Position() - petPlace), 0.01f);
  EXPECT_EQ(Animation(), "idle");
  EXPECT_THAT(Buttons(), ElementsAre(Category::bag, Category::gloves));
}

TEST_F(Pages, TheWayHomeEndsEverythingThatIsUnderWay) {
  Open();
  const Rect wholeDoll = TapArea();
  EventBus::Send(&IZoomController::OnCategoryButtonClick, true);
  Wait(0.5);
  // A zoom-out, a reaction, a page swap and a pet's arrival.
  EventBus::Send(&IZoomController::OnCategoryButtonClick, false);
  EventBus::Send(&IDressItemsController::OnChooseItem, Category::dress, 2);
  TurnPage();
  TapAt(PlaceOf(Thumbnail(*this, 1)), 0);
  EventBus::Send(&IGManager::OnBackToMainMenu);
  // Two seconds are enough for anything left running to act on objects that are gone, or to bring
  // a pet or a page back.
  Wait(2);
  EXPECT_FALSE(FindObjectOfType<DollDressUp>());
  EXPECT_FALSE(FindObjectOfType<Pet>());
  EXPECT_FALSE(FindObjectOfType<MiddleButton>());
  EXPECT_THAT(ListedItems(*this), IsEmpty());
  EXPECT_FALSE(AreSlidersOpen());

  GoHome(*this);
  // Another doll with the same tap area and the first page shows that the broken-off zoom and swap
  // left nothing behind for the next visit.
  Open("zuri");
  ExpectTapArea(wholeDoll);
  EXPECT_THAT(Buttons(), ElementsAre(Category::None));
}

}  // namespace
