/*
 * Checks cross-promotion offers from the deck that deals them by weight to the cells that show
 * them between the items of a list. The Grid tests set the server's frequency and switch before
 * the game starts. They then either lay cells out in a plain row through ShowList or play through
 * the dress-up screen. What the player saw or tapped is judged by the requests the test server
 * received, which Reports reads and clears, so one call sees just what came since the last.
 */
#include "core/events/services_events.h"
#include "device/device.h"
#include "engine/draw/image.h"
#include "engine/draw/screen.h"
#include "engine/draw/texture.h"
#include "engine/scene/scene_fields.h"
#include "services/crosspromo/cross_promo_offers.h"
#include "services/crosspromo/offer_deck.h"
#include "services/crosspromo/preview_frame_for_cross_promo.h"
#include "support/dressup_moves.h"
#include "support/engine_test.h"
#include "support/mainmenu_moves.h"
#include "support/playing.h"
#include "support/services_moves.h"

namespace ribbon {
namespace {

using namespace support;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::SizeIs;

using Deck = EngineTest;

TEST_F(Deck, EveryOfferGetsItsTurnAndTheHeavierMore) {
  const auto offers = CrossPromoOffersConfig::Parse(R"({"FullScreenItemsList": [
    {"Name": "a", "W": 1}, {"Name": "b", "W": 1}, {"Name": "c", "W": 4}, {"Name": "never", "W": 0}]})");
  OfferDeck deck(offers.FullScreenItemsList);
  std::map<std::string, int> dealt;
  for (int i = 0; i < 2000; ++i) ++dealt[deck.Take()->Name];
  // The offer of weight 0 must not be dealt, which leaves three names.
  EXPECT_THAT(dealt, SizeIs(3));
  EXPECT_NEAR(dealt["a"], dealt["b"], 100);
  // Its weight alone would give it two thirds, but it is hardly ever drawn twice in a row.
  EXPECT_NEAR(dealt["c"], 920, 100);
}

class Grid : public Playing {
 protected:
  // The config has to be edited before QuickStart, since the game reads it while starting.
  void Start(int frequency, bool isEnabled = true) {
    EditMainConfig(*this, [=](MainGameConfig& main) {
      main.itemListFrequency = frequency;
      main.isCrossPromoEnabled = isEnabled;
    });
    QuickStart(*this);
  }

  // Call it before Start, which runs the hook. The packages are captured by copy because the hook
  // runs after this call has returned.
  void Install(std::vector<std::string> packages) {
    options.beforeScene = [packages] {
      device::Options phone = device::CurrentOptions();
      phone.installedPackages = packages;
      device::Configure(phone);
    };
  }

  void OpenDressUp() {
    OpenDoll(*this);
    SkipToDressUp(*this);
  }

  // Does what the thumbnail list does, in a row of plain nodes. Gives the number of items before each cell.
  std::vector<int> ShowList(Node& row, int items) {
    // Keeps the first items of the previous list, destroys the surplus and adds those that are
    // lacking, so one row can serve lists of different lengths.
    int kept = 0;
    for (const auto& cell : row.Children()) {
      if (cell->Name() == "Item" && ++kept > items) cell->Destroy();
    }
    for (; kept < items; ++kept) Node::Create("Item", &row);
    std::vector<Ref<PreviewFrameForCrossPromo>> cells;
    for (int left = EventBus::Query(&ICrossPromoManager::GetCrossPromoCount, items); left > 0; --left) {
      Node& cell = Node::Create("Cell", &row);
      cells.push_back(Resources()
                          .Load<Template>("services/cross_promo_cell")
                          ->Instantiate(&cell)
                          .GetComponent<PreviewFrameForCrossPromo>());
      cells.back()->Parent = &cell;
    }
    EventBus::Send(&ICrossPromoManager::AddCrossPromoFrames, cells);
    Step();
    std::vector<int> places;
    for (const auto& cell : row.Children()) {
      // A sibling index also counts the cells further ahead, so their number is taken off. With 12
      // items and cells at indexes 5 and 11, the places are 5 - 0 = 5 and 11 - 1 = 10.
      if (cell->Name() == "Cell") places.push_back(cell->SiblingIndex() - static_cast<int>(places.size()));
    }
    return places;
  }

  std::vector<std::string> Reports(const std::string& name) {
    Wait(0.2);
    std::vector<std::string> bodies;
    for (const auto& request : Server().Requests("/controller/" + name)) bodies.push_back(request.body);
    Server().ClearRequests();
    return bodies;
  }
};

TEST_F(Grid, OneCellFollowsEveryFiveItemsAcrossLists) {
  Start(5);
  Node& row = Node::Create("Row");
  // Items left over after the last cell count towards the next list. The first list leaves 12 - 10
  // = 2, so the second needs 3 more; it leaves 7 - 3 = 4, so the third needs 1. That leaves 2, and
  // the fourth list's 2 items make 4, still one short of a cell.
  const std::pair<int, std::vector<int>> lists[] = {{12, {5, 10}},    {7, {3}},         {3, {1}}, {2, {}},
                                                    {12, {1, 6, 11}}, {14, {4, 9, 14}}, {6, {5}}};
  for (const auto& [items, places] : lists) EXPECT_EQ(ShowList(row, items), places) << items;
  EventBus::Send(&ICrossPromoManager::DestroyAllCrossPromo);
  Step();
  // The list of 6 left one item over, and destroying the cells does not reset that count: 1 + 4 =
  // 5 puts a cell after the fourth item.
  EXPECT_THAT(ShowList(row, 4), ElementsAre(4));
}

TEST_F(Grid, TheServerCanSwitchItOff) {
  for (const auto& [frequency, isEnabled] : {std::pair(5, false), std::pair(0, true)}) {
    Start(frequency, isEnabled);
    EXPECT_THAT(ShowList(Node::Create("Row"), 12), IsEmpty());
  }
}

TEST_F(Grid, ACellReportsEachPictureOnceAndATapDealsTheNext) {
  // With these two installed, the Star Hopper offer is the one left to deal, so the package
  // expected in the reports is known.
  Install({"org.example.cupcakecorner", "org.example.bubblereef"});
  Start(3);
  OpenDressUp();
  GoToCategory(*this, Category::dress);
  // Throws away the reports of the first list, so that the counts below start with the next one.
  Reports("AdShow");
  // Another list deals every cell a new picture.
  GoToCategory(*this, Category::top);
  const std::size_t cells = FindAll("Promotion").size();
  ASSERT_GE(cells, 2u);
  const std::size_t seenAtFirst = Reports("AdShow").size();
  // Fewer reports than cells shows that a cell out of view does not report its picture yet.
  EXPECT_LT(seenAtFirst, cells);
  // Dragging to the end and back brings the first cells into view a second time. They must not
  // report again, so the total stays at one report a cell.
  for (int drag = 0; drag < 4; ++drag) Drag({450, 80}, {100, 80});
  Wait(2);
  for (int drag = 0; drag < 4; ++drag) Drag({100, 80}, {450, 80});
  Wait(2);
  const auto isOfStarHopper = AllOf(HasSubstr("\"adsType\":4"), HasSubstr("+org.example.starhopper"));
  EXPECT_THAT(Reports("AdShow"), AllOf(SizeIs(cells - seenAtFirst), Each(isOfStarHopper)));

  // Kept as a Ref, which turns empty when the cell is destroyed, so it can still be tested after
  // going home.
  const Ref<Image> picture = Find("Promotion/Picture").GetComponent<Image>();
  Tap("Promotion");
  EXPECT_THAT(Reports("AdClick"), ElementsAre(isOfStarHopper));
  // Reports has already waited 0.2 seconds, so the old picture is gone and the next has not yet
  // come. It appears within the following 0.3 seconds and is reported once.
  EXPECT_FALSE(picture->GetSprite());
  Wait(0.3);
  EXPECT_TRUE(picture->GetSprite());
  EXPECT_THAT(Reports("AdShow"), SizeIs(1));

  GoHome(*this);
  EXPECT_FALSE(picture);
}

// A picture is square, and once covered the frame's rounded, stitched corners.
TEST_F(Grid, ACellShowsItsPictureWithinTheStitchesOfItsFrame) {
  // Sharp enough to tell the stitches from the picture.
  options.screenSize = {1080, 1920};
  Start(2);
  OpenDressUp();
  const Node& cell = Find("Promotion");
  Image& picture = *Find("Promotion/Picture").GetComponent<Image>();
  WaitUntil("its picture", [&] { return !!picture.GetSprite(); });
  const std::shared_ptr<Texture> shown = Screen::Capture();
  // With just the picture switched off between the two captures, a pixel that differs is one where
  // the picture shows.
  picture.SetEnabled(false);
  const std::shared_ptr<Texture> bare = Screen::Capture();

  // In the frame's units: the inner edge of the stitches runs around a square 2.13 across, with corners of
  // radius 0.325.
  const auto isWithinStitches = [](Vec2 at) {
    // The rounded square is every point nearer than 0.325 to an inner square of half width 0.74.
    // At (1, 0) the distance is 0.26, which is within; at (1, 1) it is hypot(0.26, 0.26) = 0.37,
    // which is outside.
    constexpr float kRadius = 0.325f, kStraight = 1.065f - kRadius;
    return std::hypot(std::max(std::abs(at.x) - kStraight, 0.f), std::max(std::abs(at.y) - kStraight, 0.f)) <
           kRadius;
  };
  const auto differs = [&](Vec2 at) {
    const Vec2 place = ToScreen(cell.LocalToWorld() * at);
    const int x = static_cast<int>(place.x), y = static_cast<int>(place.y);
    return shown->GetPixel(x, y) != bare->GetPixel(x, y);
  };
  const Rect room = Rect::Around({}, picture.node().Size());
  // Both corners must be on the screen, as the sampling below reads captured pixels at every point
  // between them.
  for (const Vec2& corner : {room.min, room.max})
    ASSERT_TRUE(Rect({}, Vec2(1080, 1920)).Contains(ToScreen(cell.LocalToWorld() * corner))) << "in view";
  // The picture must be visible in the middle, or finding no difference in the corners would prove
  // nothing.
  EXPECT_TRUE(differs({0, 0}));
  int outside = 0;
  std::vector<Vec2> showing;
  for (float x = room.min.x; x <= room.max.x; x += 0.01f) {
    for (float y = room.min.y; y <= room.max.y; y += 0.01f) {
      if (isWithinStitches({x, y})) continue;
      ++outside;
      if (differs({x, y})) showing.push_back({x, y});
    }
  }
  // The message is built only when the check fails, and then the list has a first element to read.
  EXPECT_EQ(showing.size(), 0u) << "the picture shows at " << showing[0].x << ", " << showing[0].y;
  // Makes sure that the picture's rectangle does reach beyond the stitches, so that the check
  // above had points to judge.
  EXPECT_GT(outside, 200);
}

TEST_F(Grid, WithEveryAppInstalledTheCellsStayEmpty) {
  Install({"org.example.cupcakecorner", "org.example.bubblereef", "org.example.starhopper"});
  Start(2);
  OpenDressUp();
  // A tap on a cell without an offer must not send a click either.
  Tap("Promotion");
  EXPECT_THAT(Reports("Ad"), IsEmpty());
}

}  // namespace
}  // namespace ribbon
