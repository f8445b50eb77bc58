/*
 * Follows pets from their bundles on a test server through the download and the kept copy to the
 * thumbnail, the palette and the pet beside the doll. Faults, options and published bundles have
 * to be in place before the game starts, so the fixture starts nothing and the tests call
 * QuickStart or Launch themselves. Several start more than once, because what is kept on the
 * device carries over and decides what the next start fetches. The free functions repack pet 4's
 * bundle with entries altered or left out, to be put on the server or over her kept file.
 */
#include "content/web/kept_bundles.h"
#include "core/records/bundle_info.h"
#include "core/saved/game_data_manager.h"
#include "dressing.h"
#include "dressup/pets/pets_controller.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/draw/sprite_renderer.h"
#include "support/zip.h"

using namespace ribbon;
using namespace support;
using namespace ::testing;

namespace {

using engine::Ref;

struct Pets : Dressing {
  // Each test starts the game itself.
  void SetUp() override {}

  PetsController& Controller() { return The<PetsController>(); }
  static Color Fur() {
    // The slot ending in f1 belongs to zone 1, the one the sliders paint first. A pet must have
    // come before this is called.
    for (const Ref<Slot>& slot : CurrentPet()->skeletonAnimation->GetSkeleton().Slots()) {
      if (slot->Name().ends_with("f1")) return slot->GetColor();
    }
    throw PlayError("the pet has no zone 1");
  }
  // Where pet 4's download is kept; empty while it is not.
  static std::string KeptFox() {
    // This goes by the saved records and not by the disk, so a test that a pet was dropped has to
    // look for the file as well.
    for (const BundleInfo& entry : GameDataManager::GetCashedItems()) {
      if (entry.name == "pet_004") return KeptBundles::PathOf(entry.url);
    }
    return std::string();
  }
  // Downloads her in a start of its own, then breaks what she is kept as.
  std::string KeepFoxWhoCannotCome();
  std::vector<int> Unlocked() {
    std::vector<int> ids;
    const std::vector<Ref<Node>> locks = FindAll("Thumbnails/Frame/Lock");
    for (std::size_t i = 0; i < locks.size(); ++i) {
      // Locks and listed items are matched by position. A lock without an item makes at() throw
      // instead of giving a wrong id.
      if (!locks[i]->GetComponent<SpriteRenderer>()->IsEnabled()) ids.push_back(ListedItems(*this).at(i));
    }
    return ids;
  }
};

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

using Change = std::function<std::string(const std::string& entry, std::string text)>;

// The bundle with the entries that `change` returns an empty text for left out.
std::string Changed(const std::string& path, const Change& change) {
  const auto bundle = OpenBundleFile(path);
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& entry : bundle->Source().Entries()) {
    // Leaving out goes by the text alone, so an entry that is empty already disappears too, even
    // if the change passes it on as it was.
    if (std::string text = change(entry, bundle->Source().Read(entry)); !text.empty())
      entries.emplace_back(entry, std::move(text));
  }
  return Zip(entries);
}

// Pet 4's as packed.
std::string Fox(const Change& change) {
  return Changed(TestServer::PackedContent() + "/bundles/pets/pet_004.bundle", change);
}

// Her template still names her, as a start checks, but it makes no pet.
std::string WithoutPet(const std::string& entry, std::string text) {
  return entry == "pet_004.template.json" ? "{}" : text;
}

std::vector<int> Ids(const std::vector<PreviewItem>& previews) {
  std::vector<int> ids;
  for (const PreviewItem& preview : previews) ids.push_back(preview.ID());
  return ids;
}

std::string Pets::KeepFoxWhoCannotCome() {
  // This is a full start of the game, so options such as beforeScene must be set before the call,
  // and the caller starts the game again to meet the broken bundle.
  QuickStart(*this);
  WaitUntil("her download", [&] { return !KeptFox().empty(); });
  const std::string path = KeptFox();
  // The old bundle is read and repacked before the file is opened for writing, so the same path
  // can serve for both. The record still points to it, and the next start takes her from there
  // without a download.
  WriteFile(path, Changed(path, WithoutPet));
  return path;
}

TEST_F(Pets, ThePageMarksThePetWithoutChoosingHerAgain) {
  QuickStart(*this);
  Open();
  EXPECT_THAT(Selected(), IsEmpty());
  TapThumbnail(*this, 1);
  const Ref<Pet> pet = CurrentPet();
  const Color preset = Fur();
  ASSERT_TRUE(AreSlidersOpen());
  // The drag goes past the end of the slider and leaves value 0, which is black.
  DragSlider(*this, "ValueSlider", 1.1f);

  GoToCategory(*this, Category::dress);
  GoToCategory(*this, Category::None);
  EXPECT_THAT(Selected(), ElementsAre(1));
  // Choosing a pet who is already there sends her away, so opening her page must mark her
  // thumbnail without choosing her. The same object and the black fur show that she was left
  // alone.
  EXPECT_EQ(CurrentPet(), pet);
  EXPECT_LT(Distance(Fur(), {0, 0, 0, 1}), 0.01f);

  TapPaletteButton(1);
  EXPECT_LT(Distance(Fur(), preset), 0.01f) << "her palette opens with her presets";
  TapThumbnail(*this, 1);
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(pet);
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_FALSE(AreSlidersOpen());
}

TEST_F(Pets, OfOverlappingChoicesTheNewerWins) {
  QuickStart(*this);
  Open();
  // The three choices come without a frame between them, before any of the pets can arrive. The
  // child count below shows that the first two did not slip in beside the third.
  for (const int id : {1, 2, 3}) Controller().OnChoosePet(id);
  Wait(0.3);
  EXPECT_EQ(CurrentPet()->Id, 3);
  EXPECT_THAT(Find("PetPlace").Children(), SizeIs(1));

  // The first call replaces pet 3 with pet 2, and the second is a choice of the same pet, which
  // takes her away again while she is still on her way.
  for (const int id : {2, 2}) Controller().OnChoosePet(id);
  Wait(0.3);
  EXPECT_THAT(Find("PetPlace").Children(), IsEmpty()) << "she was sent away before she came";
}

TEST_F(Pets, AFailedDownloadShiftsNeitherLocksNorColours) {
  Server().SetFault("/bundles/pets/pet_004", Fault::Fail);
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(5); };
  QuickStart(*this);
  // Waiting for pet 6, the last, means that the failed download of pet 4 has been passed over.
  WaitUntil("the last pet", [&] { return Controller().GetItemsPreview().back().ID() == 6; });
  Open();
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("pet_004")));
  // From here on place and id differ: pet 5 is fourth in the list. A lock or colour looked up at
  // place 5 would be that of pet 6.
  EXPECT_THAT(ListedItems(*this), ElementsAre(1, 2, 3, 5, 6));
  EXPECT_THAT(Unlocked(), ElementsAre(1, 5));

  // She comes in her own colours, before the palette applies the catalogue's.
  Controller().OnChoosePet(5);
  WaitUntil("the pet", [] { return !!CurrentPet(); });
  const Color own = Fur();
  // She has to go first, or the tap on her thumbnail would send her away instead of choosing her.
  Controller().RemovePet();
  TapThumbnail(*this, 5);
  ASSERT_TRUE(AreSlidersOpen());
  EXPECT_LT(Distance(Fur(), own), 0.01f);

  GoToCategory(*this, Category::dress);
  // Clothes are not locked, so no lock of the pet page may still show on this one.
  EXPECT_EQ(Unlocked(), ListedItems(*this));
}

TEST_F(Pets, OneWhoCannotComeLeavesHerThumbnailUnchosen) {
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(4); };
  KeepFoxWhoCannotCome();
  QuickStart(*this);
  // A fourth preview means the list has grown beyond pets 1 to 3.
  WaitUntil("her thumbnail", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  TapThumbnail(*this, 4);
  Wait(0.3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pet 4 could not come")));
  EXPECT_FALSE(CurrentPet());
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_FALSE(AreSlidersOpen());

  // The failed arrival must not block the next choice.
  TapThumbnail(*this, 1);
  WaitUntil("the next pet", [] { return !!CurrentPet(); });
  EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(Pets, AKeptPetWhoCannotComeIsDroppedAndDownloadedAgainAtTheNextStart) {
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(4); };
  const std::string path = KeepFoxWhoCannotCome();

  // Counted after the first start has fetched her, so the comparison below sees just what later
  // starts ask for.
  const std::size_t fetched = Server().Requests("/bundles/pets/pet_004").size();
  QuickStart(*this);
  WaitUntil("her thumbnail", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  TapThumbnail(*this, 4);
  Wait(0.3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pet 4 could not come")));
  // Both the record and the file have to go: a record without a file, or a file without a record,
  // would not be a clean drop.
  EXPECT_EQ(KeptFox(), "");
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(Server().Requests("/bundles/pets/pet_004").size(), fetched) << "not in this run";

  QuickStart(*this);
  // The record was gone, so it can be filled again only by a new download, this time of the whole
  // bundle on the server.
  WaitUntil("her download", [&] { return !KeptFox().empty(); });
  Open();
  TapThumbnail(*this, 4);
  WaitUntil("the pet", [] { return !!CurrentPet(); });
  EXPECT_EQ(CurrentPet()->Id, 4);
}

// Her template also draws the game's own icon, whose files a test can make unreadable for a while, as with
// too many open files or the game's files replaced by an update. That says nothing of her bundle.
std::string WithIcon(const std::string& entry, std::string text) {
  if (entry != "pet_004.template.json") return text;
  // The icon becomes the first child in every list of children. Its comma leads on to the child
  // that was first before, so such a list must not be empty.
  return ReplaceAll(text, R"("children":[)",
                    R"("children":[{"components":{"SpriteRenderer":{"sprite":"icon"}}},)");
}

TEST_F(Pets, APassingFaultOfTheDeviceLeavesAKeptPetInPlace) {
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(4); };
  QuickStart(*this);
  WaitUntil("her download", [&] { return !KeptFox().empty(); });
  const std::string path = KeptFox();
  WriteFile(path, Changed(path, WithIcon));
  const std::size_t fetched = Server().Requests("/bundles/pets/pet_004").size();

  QuickStart(*this);
  WaitUntil("her thumbnail", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  // The fault is set after the start and the opening, so that it meets nothing but the making of
  // the pet.
  SetReadFault([](const std::string& file) { return file.find("/resources/icon.") != std::string::npos; });
  TapThumbnail(*this, 4);
  Wait(0.3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pet 4 could not come")));
  // The record and the file stay, in contrast to a bundle that is itself broken.
  EXPECT_EQ(KeptFox(), path);
  EXPECT_TRUE(FileExists(path));

  QuickStart(*this);
  Open();
  TapThumbnail(*this, 4);
  WaitUntil("the pet", [] { return !!CurrentPet(); });
  EXPECT_EQ(CurrentPet()->Id, 4);
  // She came from the kept file, with no new request to the server.
  EXPECT_EQ(Server().Requests("/bundles/pets/pet_004").size(), fetched);
}

// Pet 4's bundle as the server has it, and the week of the contest. Hers is week 2.
struct FoxBundle {
  // It also becomes part of the test's name, so it may hold letters and digits but no spaces.
  const char* what;
  Change change;
  int week = 1;
};

// GoogleTest finds this by the argument's type and prints the short name in place of the struct's
// raw bytes.
void PrintTo(const FoxBundle& bundle, std::ostream* out) { *out << bundle.what; }

std::vector<std::string> Kept() {
  std::vector<std::string> names;
  for (const BundleInfo& entry : GameDataManager::GetCashedItems()) names.push_back(entry.name);
  return names;
}

Change Without(std::string missing) {
  // The name is copied into the returned function, which lives on after this call.
  return [=](const std::string& entry, std::string text) { return entry == missing ? "" : text; };
}

struct PetBundles : Pets, WithParamInterface<FoxBundle> {};

// A downloaded pet is listed with her thumbnail and colours, comes as her template, and may be a week's prize
// in a window of her own: a bundle that lacks any of these is refused once, rather than dropped in play and
// fetched at every start.
TEST_P(PetBundles, OneThatLacksWhatPlayTakesOfHerIsFetchedOnce) {
  // Bundle and contest week are set once, before both starts. The second start meets the same
  // bundle and has to know that it was refused.
  Server().Publish("/bundles/pets/pet_004", Fox(GetParam().change));
  Server().SetContest(GetParam().week, server::Stage::Send);
  for (const char* start : {"the first start", "the second start"}) {
    SCOPED_TRACE(start);
    QuickStart(*this);
    WaitUntil("the last pet", [&] { return Controller().GetItemsPreview().back().ID() == 6; });
    // And her window's template, were she this week's prize.
    Wait(1);
    EXPECT_THAT(Ids(Controller().GetItemsPreview()), ElementsAre(1, 2, 3, 5, 6));
    EXPECT_THAT(Kept(), Not(Contains("pet_004")));
    // The count covers both starts: one request in the first and none in the second.
    EXPECT_EQ(Server().Requests("/bundles/pets/pet_004").size(), 1u);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("pet_004")));
  }
}

// The two rows without a window template differ in the week alone, so she is refused whether or
// not she is the prize of the current week. Thumbnail and colours are missing entries, while the
// template rows also cover entries that are there but make no pet.
INSTANTIATE_TEST_SUITE_P(Pets, PetBundles,
                         Values(FoxBundle{"Thumbnail", Without("pet_004_preview.sprite.json")},
                                // Her window's template names them, so it goes without them too.
                                FoxBundle{"Colours",
                                          [](const std::string& entry, std::string text) {
                                            if (entry == "PetColor.asset.json") return std::string();
                                            return entry == "pet_004_ui.template.json"
                                                       ? ReplaceAll(text, R"("colors":"PetColor",)", "")
                                                       : text;
                                          }},
                                FoxBundle{"WindowTemplateInHerWeek", Without("pet_004_ui.template.json"), 2},
                                FoxBundle{"WindowTemplateInAnotherWeek", Without("pet_004_ui.template.json")},
                                FoxBundle{"PetInHerTemplate", WithoutPet},
                                FoxBundle{"PetInHerWindowTemplate",
                                          [](const std::string& entry, std::string text) {
                                            return entry == "pet_004_ui.template.json"
                                                       ? std::string(R"({"components": {}})")
                                                       : text;
                                          }}),
                         [](const TestParamInfo<FoxBundle>& info) { return std::string(info.param.what); });

TEST_F(Pets, ABundleIsFoundByItsNameInTheCatalogue) {
  const auto fox = OpenBundleFile(TestServer::PackedContent() + "/bundles/pets/pet_004.bundle");
  // The name is replaced in the entries' names and in their texts, since the texts refer to one
  // another by it. The catalogue gets the same change, or the game would go on asking for pet_004.
  const auto renamed = [](const std::string& text) { return ReplaceAll(text, "pet_004", "vixen_4"); };
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& entry : fox->Source().Entries())
    entries.emplace_back(renamed(entry), renamed(fox->Source().Read(entry)));
  Server().Publish("/bundles/pets/vixen_4", Zip(entries));
  Server().Publish("/AdditionalItems.json",
                   renamed(ReadFile(TestServer::PackedContent() + "/AdditionalItems.json")));
  QuickStart(*this);
  WaitUntil("her download", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  // Her id is still 4. Just the name under which her bundle is fetched has changed, and her object
  // bears it too.
  Controller().OnChoosePet(4);
  WaitUntil("the pet", [] { return !!CurrentPet(); }, 2);
  EXPECT_EQ(CurrentPet()->node().Name(), "vixen_4");
}

TEST_F(Pets, ThePrizeLoadsWhicheverComesFirstSheOrHerName) {
  // Or the contest would name a prize of its own.
  options.settings = R"({"enableContest": false})";
  Launch();
  ASSERT_THAT(Controller().GetItemsPreview(), IsEmpty());
  // The first prize is named while no pet is listed yet, the second when loading has already got
  // as far as pet 3. The window has to appear in either order.
  for (const std::string prize : {"pet_003", "pet_002"}) {
    Controller().OnContestConfigDownload(prize, "pet_001");
    WaitUntil(prize, [&] { return !!Controller().PrizedPetInUI(); });
    EXPECT_THAT(Controller().PrizedPetInUI().Source()->Name(), EndsWith(prize + "_ui"));
  }

  // One is a pet who is already loaded, the other a name without a number. Both must end in a
  // logged error and leave the list at three. Nobody waits for these tasks, so the test gives them
  // time instead.
  Controller().OnPetLoad("pet_002").Forget();
  Controller().OnPetLoad("pet_two").Forget();
  Wait(0.3);
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre(HasSubstr("PetsController, OnPetLoad, pet_002"), HasSubstr("pet_two")));
  EXPECT_THAT(Controller().GetItemsPreview(), SizeIs(3));
}

}  // namespace
