/*
 * Turns names into wardrobe data and checks the result: slot names of a bare skeleton become
 * catalogue items and worn items, sprite names become thumbnails filed by category, and colours go
 * to hue, value and saturation and back. The slot tests share a fixture that holds the preset
 * colours, the skeleton and the worn items, and its Read passes them to the parser, which returns
 * the catalogue and fills the worn items on the side. The thumbnail and colour tests need no
 * fixture and build their input on the spot.
 */
#include "bare_skeleton.h"
#include "dressup/wardrobe/categories_list.h"
#include "dressup/wardrobe/saved_catalogue.h"
#include "dressup/wardrobe/slots_parser.h"
#include "support/engine_test.h"

using namespace ribbon;
using namespace ::testing;
using support::BareSkeleton;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct SlotNames : support::EngineTest {
  // Every category is listed, and its items 1 to 5 have three presets.
  SlotNames() {
    // Ids stop at 5, so a slot of item 9 in the tests below belongs to an item without presets. A
    // zone number picks its preset by position: zone 1 is red, zone 2 green and zone 3 blue.
    for (const Category category : CategoriesList::Categories) {
      auto& listed = colors.itemColorsList.emplace_back(category);
      for (int id = 1; id <= 5; ++id) listed.indexWithHvsColors.push_back({id, {kRed, kGreen, kBlue}});
    }
  }

  // The skeleton stays in the fixture until the next Read replaces it, so it outlives the call
  // together with the returned catalogue.
  WardrobeCatalogue Read(const std::vector<std::string>& names) {
    return SkeletonAnimToSlotsListsParser::Parse(skeleton.emplace(BareSkeleton(names)), colors, worn);
  }

  ColorsForItems colors;
  std::optional<Skeleton> skeleton;
  WornItems worn;
};

TEST_F(SlotNames, GiveTheCategoryTheItemAndTheZone) {
  // A side letter after the category is dropped, as in shoesl_5_a_2 and hair2l_1, but the l of
  // neckl belongs to the category's own name. A folder before a slash is dropped too. The last
  // column is the zone, 0 for a slot that has none.
  const std::tuple<const char*, Category, int, int> cases[] = {
      {"dress_3", Category::dress, 3, 0},      {"body/top_2_sleeve_1", Category::top, 2, 1},
      {"shoesl_5_a_2", Category::shoes, 5, 2}, {"glovesr_2", Category::gloves, 2, 0},
      {"hair_1", Category::hair, 1, 0},        {"hair2l_1", Category::hair2, 1, 0},
      {"neckl_1", Category::neckl, 1, 0},      {"gloves_3l", Category::gloves, 1, 0},
      {"hat_4_f2", Category::hat, 4, 0},       {"hat_4_af2", Category::hat, 4, 2},
      {"hat_4_a_b_2", Category::hat, 4, 0},    {"hat_9", Category::hat, 9, 0}};
  for (const auto& [name, category, id, zone] : cases) {
    SCOPED_TRACE(name);
    const WardrobeCatalogue catalogue = Read({name});
    ASSERT_THAT(catalogue, ElementsAre(Pair(category, SizeIs(1))));
    const SkeletonSlotData& item = *catalogue.at(category)[0];
    EXPECT_EQ(item.ID(), id);
    // CountColors is the highest zone number among the item's slots, so with a single slot it
    // equals that slot's zone.
    EXPECT_EQ(item.CountColors, zone);
    EXPECT_EQ(item.SlotsList.at(0).Color != nullptr, zone > 0);
  }
  // Names that are no wardrobe items are passed over without an error, even the empty one.
  EXPECT_THAT(Read({"skin_1", "body/sleep_2", "bra", "underpants", "", "_f_"}), IsEmpty());
}

TEST_F(SlotNames, ThatMakeNoSenseFailTheReading) {
  const std::pair<std::string, const char*> cases[] = {
      {"scarf_1", "GetPreviewColorsItem 37 1"},       {"None_1", "GetPreviewColorsItem 37 1"},
      {"Noner_2", "GetPreviewColorsItem 37 2"},       {"neckl_9_a_1", "GetPreviewColorsItem neckl 9"},
      {"top_x", "Error in try parse to int x top_x"}, {"top_1_a_x", "Error in try parse to int x top_1_a_x"}};
  // The good slot +hat_1 comes first and shows, yet nothing may be worn once a later name throws:
  // a failed reading leaves no half-dressed doll.
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Read({"+hat_1", row.first}); }, ThrowsMessage<ArgumentError>(StrEq(row.second)));
    EXPECT_THAT(worn, IsEmpty());
  }
}

TEST_F(SlotNames, AreGroupedIntoItemsAndTheFirstThatShowsIsWorn) {
  // Item 2 is met first, through top_2_a_1, and shows through top_2_b_3, so it is worn although
  // top_1 shows earlier in the list. The catalogue itself is sorted by id.
  const auto tops = Read({"top_2_a_1", "+top_1", "+body/top_2_b_3", "top_2", "hat_1"}).at(Category::top);
  ASSERT_THAT(tops, ElementsAre(testing::Pointee(Property(&SkeletonSlotData::ID, 1)),
                                testing::Pointee(Property(&SkeletonSlotData::ID, 2))));
  EXPECT_THAT(tops[1]->Names, ElementsAre("top_2_a_1", "top_2_b_3", "top_2"));
  EXPECT_EQ(tops[1]->CountColors, 3);
  ASSERT_THAT(worn, ElementsAre(Pair(Category::top, testing::Pointee(Property(&SkeletonSlotData::ID, 2)))));
  EXPECT_THAT(LogLines(), ElementsAre("Multiple attacments in categorytop_2_a_1"));

  // Entry 1 is top_2_b_3, whose preset is the third, blue. The worn item has colours of its own,
  // so painting it red must not reach the catalogue.
  worn.at(Category::top)->SlotsList.at(1).Color->UpdateColor(kRed);
  EXPECT_EQ(tops[1]->SlotsList.at(1).Color->GetColorInRGB(), kBlue) << "the catalogue keeps its presets";
}

TEST_F(SlotNames, WithoutAPresetGetNoColour) {
  const WardrobeCatalogue catalogue =
      Read({"eye_1_a_1", "mouth_1_a_1", "hat_9", "hat_9_a_1", "top_1", "top_1_a_4"});
  // Eyes and mouths take no colours even with a zone, hat 9 has no presets, and zone 4 of top 1
  // lies beyond its three. Just the last of these is logged.
  for (const auto& [category, items] : catalogue) {
    EXPECT_EQ(items.at(0)->SlotsList.back().Color, nullptr) << CategoriesList::TextOf(category);
  }
  EXPECT_THAT(LogLines(), ElementsAre("top_1"));
}

TEST_F(SlotNames, OfAPetEndInTheirZone) {
  const Skeleton pet(BareSkeleton({"body_f1", "ear_1", "leaf", "f", "tail_f2"}));
  const auto item = SkeletonAnimToSlotsListsParser::ParseForPet(pet, {kRed, kGreen, kBlue});
  EXPECT_THAT(item->Names, ElementsAre("body_f1", "tail_f2"));
  // Three presets give 3 here although the slots reach zone 2, unlike a wardrobe item, whose slots
  // decide the count.
  EXPECT_EQ(item->CountColors, 3);
  item->ApplyColors();
  EXPECT_EQ(pet.FindSlot("tail_f2")->GetColor(), kGreen);
  // In tuft a letter follows the f where the zone number belongs, which fails the reading instead
  // of skipping the slot.
  EXPECT_THROW(SkeletonAnimToSlotsListsParser::ParseForPet(Skeleton(BareSkeleton({"tuft"})), {}),
               FormatError);
}

std::shared_ptr<SpriteAtlas> AtlasOf(const std::vector<std::string>& names) {
  std::vector<Sprite> sprites;
  for (const std::string& name : names) sprites.emplace_back().SetName(name);
  return std::make_shared<SpriteAtlas>("preview", std::move(sprites));
}

// The name is matched by its beginning, because a sprite may carry a suffix such as (Clone).
auto Item(int id, const char* spriteName) {
  return AllOf(Property(&PreviewItem::ID, id),
               testing::Field(&PreviewItem::Sprite,
                              testing::Pointee(Property(&Sprite::Name, StartsWith(spriteName)))));
}

TEST(ThumbnailNames, AreFiledByCategoryInTheOrderOfTheirNumbers) {
  // The order is by number, so 3 comes before 10, which sorting as text would reverse. Unknown
  // words and None both end up under kNoMatch.
  EXPECT_THAT(
      AtlasToSpritesListsParser::Parse(
          *AtlasOf({"prev_dress_10", "prev_unknownword_2", "prev_dress_3(Clone)", "prev_None_1"})),
      ElementsAre(Pair(Category::dress, ElementsAre(Item(3, "prev_dress_3"), Item(10, "prev_dress_10"))),
                  Pair(CategoriesList::kNoMatch,
                       ElementsAre(Item(1, "prev_None_1"), Item(2, "prev_unknownword_2")))));
  for (const std::string name : {"item_dress_1", "prev_dress", "prev_dress_1_a", ""}) {
    EXPECT_THAT([&] { AtlasToSpritesListsParser::Parse(*AtlasOf({name})); },
                ThrowsMessage<ArgumentError>(StrEq("It is no prev")))
        << name;
  }
}

TEST(ThumbnailNames, InSavedRecordsKeepTheirOrderAndListACategoryOnce) {
  const auto atlas = AtlasOf({"cap", "bonnet"});
  UnpackDoll::PreviewDataForSerialization saved{
      {{Category::hat, {{2, Category::hat, "bonnet"}, {1, Category::hat, "cap"}}}}};
  // Item 2 stays ahead of item 1 as it was saved, where the atlas parser would sort them. Sprites
  // are found by the saved name.
  EXPECT_THAT(UnpackDoll::PreviewData(saved, *atlas).Items,
              ElementsAre(Pair(Category::hat, ElementsAre(Item(2, "bonnet"), Item(1, "cap")))));
  saved.Categories.push_back({Category::hat, {}});
  EXPECT_THROW(UnpackDoll::PreviewData(saved, *atlas), ArgumentError);
}

TEST(Colours, ConvertBothWays) {
  // The fields run hue, value, saturation. For 0.4, 0.8, 0.6 the value is the largest channel,
  // 0.8, the saturation is (0.8 - 0.4) / 0.8 = 0.5, and the hue is (2 + 0.2 / 0.4) / 6 = 5/12.
  const std::pair<Color, ColorInHVS> cases[] = {{kRed, {0, 1, 1}},
                                                {{1, 1, 0, 1}, {1.f / 6, 1, 1}},
                                                {{0.4f, 0.8f, 0.6f, 1}, {5.f / 12, 0.8f, 0.5f}},
                                                {{0.2f, 0.3f, 0.4f, 1}, {7.f / 12, 0.4f, 0.5f}},
                                                {{1, 0, 0.5f, 1}, {11.f / 12, 1, 1}},
                                                {{0.5f, 0.5f, 0.5f, 0.2f}, {0, 0.5f, 0}},
                                                {{0, 0, 0, 1}, {0, 0, 0}}};
  const auto about = [](float value) { return FloatNear(value, 1e-5f); };
  for (const auto& [rgb, hvs] : cases) {
    const ColorInHVS found(rgb);
    EXPECT_THAT((std::array{found.H, found.V, found.S}),
                ElementsAre(about(hvs.H), about(hvs.V), about(hvs.S)));
    // Alpha is not carried over: the grey with alpha 0.2 comes back with 1.
    EXPECT_THAT(hvs.GetColorInRGB(), FieldsAre(about(rgb.r), about(rgb.g), about(rgb.b), 1));
  }
  // Hue is a circle, so 1 is the same red as 0.
  EXPECT_EQ(ColorInHVS(1, 1, 1).GetColorInRGB(), kRed);
  EXPECT_FLOAT_EQ(ColorInHVS(0, 1.3f, 1).GetColorInRGB().r, 1.3f) << "nothing is clamped";
}

}  // namespace
