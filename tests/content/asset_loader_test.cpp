/*
 * Checks what the asset loader makes of shipped bundles and how it fails when they lack something.
 * Each test puts its bundles in place first, then calls Play, and only then asks the loader. Await
 * drives the loading to its end and rethrows its failure, so errors are checked around Await.
 */
#include "content/hub_test.h"
#include "core/platform/market_settings.h"
#include "device/desktop.h"
#include "dressup/doll_dress_up.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {
namespace {

class Assets : public HubTest {
 protected:
  static IAssetLoader& Loader() { return *DownloadManager::AssetLoader(); }
};

TEST_F(Assets, ShippedDollsLieInTheStoresLayoutAndComeUnderTheirParent) {
  ShipDoll("flat");
  ShipDoll("sorted", "dolls");
  Play();
  Node& parent = Node::Create("Parent");
  EXPECT_EQ(Await(Loader().InstantiateSkinningCareDoll("flat", &parent))->node().Parent(), &parent);
  EXPECT_THROW(Open("sorted"), ArgumentError);

  // The platform changes without a second Play, so the layout has to be chosen at each load:
  // before this line only "flat" is found, after it only "sorted".
  MarketSettings::Instance()->currentBuildPlatform = PlatformEnum::IOS;
  EXPECT_EQ(Open("sorted"), "sorted shipped");
  EXPECT_THROW(Open("flat"), ArgumentError);
}

TEST_F(Assets, ADollWhoseParentHasGoneIsNotMade) {
  ShipDoll("anna");
  ShipDoll("bea");
  ListDoll("bea");
  Play();
  for (const char* name : {"anna", "bea"}) {
    Node& parent = Node::Create("Parent");
    const auto loading = Loader().InstantiateDressUpDoll(name, &parent);
    parent.Destroy();
    // The parent must be gone before Await lets the loading go on, or the doll would still find a
    // place.
    World::Current().FlushDestroyed();
    EXPECT_THROW(Await(loading), TaskCancelled);
  }
  EXPECT_FALSE(FindObjectOfType<DollDressUp>());
}

TEST_F(Assets, OneShippedDollThatFailsDoesNotHoldBackTheOthers) {
  ShipDoll("bea");
  Play();
  // "anna" was never shipped. The results keep the order of the names, so her failure leaves an
  // empty first place.
  const auto placed = Await(DownloadManager::DollLdr()->GetLocalDollsInMainMenu({"anna", "bea"}, nullptr));
  EXPECT_THAT(placed, ElementsAre(IsFalse(), IsTrue()));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("anna")));
}

TEST_F(Assets, ToolSlotsComeScreenByScreenInTheOrderOfTheirNames) {
  Ship("creamslot.bundle", "creamSlot.template.json", R"({"components": {"slot": {}}})");
  Ship("plainslot.bundle", "plainSlot.template.json", "{}");
  Play();
  const auto sets = Await(Loader().LoadSetOfSlots({{{"plain", "cream"}}, {}}));
  ASSERT_THAT(sets, SizeIs(2));
  // The plain template has no slot component. Its place stays empty instead of moving the cream
  // slot forward.
  EXPECT_THAT(sets[0].slots, ElementsAre(IsFalse(), IsTrue()));
  EXPECT_THAT(sets[1].slots, IsEmpty());
}

TEST_F(Assets, WhatIsMissingFailsInItsOwnWay) {
  // This bundle exists but lacks the background, so its error names the bundle, whereas "beach"
  // has no bundle at all.
  Ship("garden.bundle", "other.txt", "");
  Ship("wings.bundle", "wings.atlas.json", R"({"sprites": []})");
  Play();
  EXPECT_THAT([&] { Await(Loader().LoadBackgroundDoll("beach")); }, ThrowsMessage<ArgumentError>(StrEq("")));
  EXPECT_THAT([&] { Await(Loader().LoadBackgroundDoll("garden")); },
              ThrowsMessage<NullReferenceError>(StrEq(shipped.PathOf("garden.bundle"))));
  EXPECT_THAT([&] { Await(Loader().GetAdditionalCategories("wings")); },
              ThrowsMessage<ArgumentError>(HasSubstr("url parameter shouldn't be empty")));
}

TEST_F(Assets, ThePackedContentHasWhatTheLoaderAsksFor) {
  // Has to be set before Play, which starts the game on this folder.
  deviceOptions.contentFolder = device::ProgramFolder() + "/content/shipped";
  Play();
  EXPECT_THAT(Await(Loader().GetDefaultSpriteAtlasItemCategory()), NotNull());
  EXPECT_THAT(Await(Loader().GetDefaultTexturesForSkinningCareDoll()), NotNull());
  EXPECT_THAT(Await(Loader().LoadBackgroundDoll("bedroom")), NotNull());
  EXPECT_THAT(Await(Loader().GetPetsAssetBundle("pet_001")), NotNull());
}

}  // namespace
}  // namespace ribbon
