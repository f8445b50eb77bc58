/*
 * Drives the dressing screen much as a player would, by opening a doll, going to a category and
 * tapping thumbnails, then compares what is worn, which slots show and which thumbnail is
 * selected. Where a test needs damaged data, a callback given to Open alters the doll's
 * dependencies, and where thumbnails would be in the way, events go straight to the controller.
 * Errors that a test provokes are fetched with TakeErrors and compared there.
 */
#include "bare_skeleton.h"
#include "dressing.h"
#include "dressup/pages/category_pictures.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

using Wardrobe = Dressing;

struct WholeWardrobe : Dressing, WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(EachDoll, WholeWardrobe, Values("mira", "zuri", "hana", "poppy", "anika", "luna"));

TEST_P(WholeWardrobe, IsPutOnByTappingItsThumbnails) {
  Open(GetParam());
  for (const Category category : Categories()) {
    if (category == Category::None) continue;
    const std::string word(EnumName(category));
    GoToCategory(*this, category);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(ListedItems(*this), Not(IsEmpty())) << word;
    for (const int id : ListedItems(*this)) {
      SCOPED_TRACE(word + " " + std::to_string(id));
      // Tapping the worn item can take it off, as the next test does with a dress, so an item that
      // is already on is left alone.
      if (Worn(category) != id) TapAt(PlaceOf(Thumbnail(*this, id)), 0);
      ASSERT_EQ(Worn(category), id);
      EXPECT_EQ(ShownSlots(word + "_"), Doll().GetActiveItem(category)->Names);
      EXPECT_THAT(Selected(), ElementsAre(id));
    }
  }
  EXPECT_THAT(logLines, Not(Contains(AnyOf(HasSubstr("preview count"), HasSubstr("Multiple attacments")))));
}

TEST_F(Wardrobe, ItemsPushEachOtherOffAndUnderwearFillsTheGaps) {
  Open();
  Wear(Category::top, 1);
  EXPECT_THAT(ShownSlots(), AllOf(Contains("underpants"), Not(Contains("bra"))));
  EXPECT_THAT(ShownSlots("dress_"), IsEmpty());
  Wear(Category::skirt, 1);
  EXPECT_THAT(ShownSlots(), Not(Contains("underpants")));

  Wear(Category::dress, 2);
  EXPECT_THAT(ShownSlots(), Not(Contains(AnyOf(StartsWith("top_"), StartsWith("skirt_"), "bra"))));
  // A second tap on the worn dress takes it off, and with neither top nor skirt left both pieces
  // of underwear come back.
  TapThumbnail(*this, 2);
  EXPECT_THAT(ShownSlots(), AllOf(IsSupersetOf({"bra", "underpants"}), Not(Contains(StartsWith("dress_")))));
  EXPECT_THAT(Selected(), IsEmpty());

  Wear(Category::hair, 1);
  TapThumbnail(*this, 1);
  EXPECT_EQ(Worn(Category::hair), 1) << "hair can't be taken off";
  EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(Wardrobe, SheAndHerPetRejoiceAtEveryThirdPutOn) {
  Open();
  TapThumbnail(*this, 1);
  GoToCategory(*this, Category::dress);
  for (int putOn = 1; putOn <= 7; ++putOn) {
    SCOPED_TRACE(putOn);
    playedSounds.clear();
    // Alternates between dresses 3 and 2, so that each tap puts one on instead of taking off the
    // one already worn.
    TapThumbnail(*this, 2 + putOn % 2);
    // Holds for put-ons 1, 4 and 7.
    const bool isHappy = putOn % 3 == 1;
    EXPECT_EQ(Animation(), isHappy ? "happy" : "idle");
    EXPECT_EQ(CurrentPet()->skeletonAnimation->GetSkeleton().CurrentEntry()->AnimationName(),
              isHappy ? "happy" : "idle1");
    EXPECT_THAT(playedSounds, Contains(HasSubstr("voice_happy")).Times(isHappy ? 1 : 0));
    // Lets the reaction end, since the next round expects doll and pet to be idle.
    if (isHappy) Wait(2);
  }
  Tap(Doll().node());
  EXPECT_EQ(Animation(), "touch");
  Doll().OnMakeScreenShot();
  Wait(5);
  EXPECT_EQ(Animation(), "photo") << "the reaction that it cut short does not end her pose";
}

TEST_F(Wardrobe, AnUnreadableOneNeverLeavesThePreviousDollsInUse) {
  Open("mira");
  Wear(Category::dress, 2);
  ASSERT_EQ(Worn(Category::dress), 2);
  GoHome(*this);
  Open("zuri", [](DollDressUpDependencies& doll) { doll.colorsForItems->itemColorsList.clear(); });
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetPreviewColorsItem")));
  const std::vector<std::string> outfit = ShownSlots();
  Wear(Category::dress, 3);
  // Each also holds for an empty list, hence the separate demand for at least one error.
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("IN DOLL, no category"))));
  EXPECT_EQ(ShownSlots(), outfit);
}

TEST_F(Wardrobe, PrefixedSlotsComeOffOneByOneAndAFailedPutOnLeavesNoPieces) {
  Open();
  const auto data =
      BareSkeleton({"+body/bra", "+underpants", "top_1_a", "body/top_1_b", "top_2_a", "top_2_b"});
  // The last slot, top_2_b, has nothing to show, so top 2 can be put on in part but not as a
  // whole.
  data->slots.back().attachments.clear();
  data->animations["idle"].duration = data->animations["happy"].duration = 1;
  Doll().node().GetComponent<SkeletonAnimation>()->SetSkeletonData(data);
  Doll().SetActiveItems();

  EventBus::Send(&IDressItemsController::OnChooseItem, Category::top, 1);
  EXPECT_THAT(ShownSlots(), ElementsAre("underpants", "top_1_a", "body/top_1_b"));
  EXPECT_TRUE(EventBus::Query(&IDressItemsController::OnRemoveClothing, Category::top, 1));
  EXPECT_THAT(ShownSlots(), ElementsAre("body/bra", "underpants"));

  EventBus::Send(&IDressItemsController::OnChooseItem, Category::top, 1);
  // Top 2 fails at its second piece: the first must not stay behind, top 1 is gone as well, and
  // the bra returns with 0 as the worn number.
  EventBus::Send(&IDressItemsController::OnChooseItem, Category::top, 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("top_2_b")));
  EXPECT_THAT(ShownSlots(), ElementsAre("body/bra", "underpants"));
  EXPECT_EQ(Worn(Category::top), 0);
}

TEST_F(Wardrobe, TheWornItemIsFoundByItsNumberWhenAThumbnailIsMissing) {
  Open("mira", [](DollDressUpDependencies& doll) {
    std::vector<Sprite> sprites;
    for (const auto& sprite : doll.preview->GetSprites()) {
      // The parenthesis ends the number, so that shoes 10 and above would keep their thumbnails.
      if (!sprite->Name().starts_with("prev_shoes_1(")) sprites.push_back(*sprite);
    }
    doll.preview = std::make_shared<SpriteAtlas>("preview", std::move(sprites));
  });
  const int shoes = Worn(Category::shoes);
  // Without a thumbnail for shoes 1 the later ones move up a place, so the worn pair has to be a
  // later one for number and position to disagree.
  ASSERT_GT(shoes, 1);
  GoToCategory(*this, Category::shoes);
  EXPECT_THAT(Selected(), ElementsAre(shoes));
  EXPECT_EQ(Worn(Category::shoes), shoes);
  EXPECT_THAT(logLines, Contains(HasSubstr("preview count not ravno items count")));
}

TEST_F(Wardrobe, AButtonWithoutPicturesLeavesTheLaterOnesTheirs) {
  Open("luna", [](DollDressUpDependencies& doll) {
    std::ranges::find(doll.dollItemCategories->categories, Category::dress, &CategoryWithButtons::category)
        ->categoryString = "cloak";
  });
  EXPECT_THAT(TakeErrors(), Contains("NullReferenceError: cloak"));
  ASSERT_THAT(Categories(), Contains(Category::wings)) << "whose pictures are in a downloaded atlas";
  for (const CategoryWithButtons& button : Doll().dependencies.dollItemCategories->categories) {
    EXPECT_EQ(button.DefaultBtn && button.chosenBtn, button.category != Category::dress)
        << button.categoryString;
  }
}

TEST_F(Wardrobe, InTheTestSceneHigherCategoriesTakeTheirPicturesFromTheGivenAtlases) {
  std::vector<Sprite> pictures(2);
  pictures[0].SetName("btn");
  pictures[1].SetName("btn_active");
  const auto plan = std::make_shared<DollItemCategories>();
  for (const Category category : {Category::veil, Category::hat, Category::wings})
    plan->categories.push_back({.category = category, .categoryString = std::string(EnumName(category))});
  SetSpitesForCategoryButtonsTestScene(plan, 16, {std::make_shared<SpriteAtlas>("wings", pictures)}).Forget();
  Wait(0.2);
  EXPECT_THAT(TakeErrors(), ElementsAre("NullReferenceError: veil"));
  ASSERT_TRUE(plan->categories[1].chosenBtn && plan->categories[2].chosenBtn);
  // The given sprites are called plain btn and btn_active, so the prefix shows that the hat's
  // picture came from elsewhere, while the wings took theirs from the given atlas.
  EXPECT_EQ(plan->categories[1].chosenBtn->Name(), "hat_btn_active");
  EXPECT_EQ(plan->categories[2].chosenBtn->Name(), "btn_active");
}

}  // namespace
