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
    for (const Ref<Slot>& slot : CurrentPet()->skeletonAnimation->GetSkeleton().Slots()) {
      if (slot->Name().ends_with("f1")) return slot->GetColor();
    }
    throw PlayError("the pet has no zone 1");
  }
  std::vector<int> Unlocked() {
    std::vector<int> ids;
    const std::vector<Ref<Node>> locks = FindAll("Thumbnails/Frame/Lock");
    for (std::size_t i = 0; i < locks.size(); ++i) {
      if (!locks[i]->GetComponent<SpriteRenderer>()->IsEnabled()) ids.push_back(ListedItems(*this).at(i));
    }
    return ids;
  }
};

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(Pets, ThePageMarksThePetWithoutChoosingHerAgain) {
  QuickStart(*this);
  Open();
  EXPECT_THAT(Selected(), IsEmpty());
  TapThumbnail(*this, 1);
  const Ref<Pet> pet = CurrentPet();
  const Color preset = Fur();
  ASSERT_TRUE(AreSlidersOpen());
  DragSlider(*this, "ValueSlider", 1.1f);

  GoToCategory(*this, Category::dress);
  GoToCategory(*this, Category::None);
  EXPECT_THAT(Selected(), ElementsAre(1));
  EXPECT_EQ(CurrentPet(), pet);
  EXPECT_LT(Distance(Fur(), {0, 0, 0, 1}), 0.01f);

  TapPaletteButton(1);
  EXPECT_LT(Distance(Fur(), preset), 0.01f) << "her palette opens with her presets";
  TapThumbnail(*this, 1);
  EXPECT_FALSE(pet);
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_FALSE(AreSlidersOpen());
}

TEST_F(Pets, OfOverlappingChoicesTheNewerWins) {
  QuickStart(*this);
  Open();
  for (const int id : {1, 2, 3}) Controller().OnChoosePet(id);
  Wait(0.3);
  EXPECT_EQ(CurrentPet()->Id, 3);
  EXPECT_THAT(Find("PetPlace").Children(), SizeIs(1));

  for (const int id : {2, 2}) Controller().OnChoosePet(id);
  Wait(0.3);
  EXPECT_THAT(Find("PetPlace").Children(), IsEmpty()) << "she was sent away before she came";
}

TEST_F(Pets, AFailedDownloadShiftsNeitherLocksNorColours) {
  Server().SetFault("/bundles/pets/pet_004", Fault::Fail);
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(5); };
  QuickStart(*this);
  WaitUntil("the last pet", [&] { return Controller().GetItemsPreview().back().ID() == 6; });
  Open();
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("pet_004")));
  EXPECT_THAT(ListedItems(*this), ElementsAre(1, 2, 3, 5, 6));
  EXPECT_THAT(Unlocked(), ElementsAre(1, 5));

  // She comes in her own colours, before the palette applies the catalogue's.
  Controller().OnChoosePet(5);
  WaitUntil("the pet", [] { return !!CurrentPet(); });
  const Color own = Fur();
  Controller().RemovePet();
  TapThumbnail(*this, 5);
  ASSERT_TRUE(AreSlidersOpen());
  EXPECT_LT(Distance(Fur(), own), 0.01f);

  GoToCategory(*this, Category::dress);
  EXPECT_EQ(Unlocked(), ListedItems(*this));
}

TEST_F(Pets, OneWhoCannotComeLeavesHerThumbnailUnchosen) {
  const auto fox = OpenBundleFile(TestServer::PackedContent() + "/bundles/pets/pet_004.bundle");
  // Her template is there, since a download without it is not kept, but it makes no pet.
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& entry : fox->Source().Entries()) {
    entries.emplace_back(entry, entry == "pet_004.template.json" ? "{}" : fox->Source().Read(entry));
  }
  Server().Publish("/bundles/pets/pet_004", Zip(entries));
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(4); };
  QuickStart(*this);
  WaitUntil("her download", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  TapThumbnail(*this, 4);
  Wait(0.3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pet 4 could not come")));
  EXPECT_FALSE(CurrentPet());
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_FALSE(AreSlidersOpen());

  TapThumbnail(*this, 1);
  WaitUntil("the next pet", [] { return !!CurrentPet(); });
  EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(Pets, AKeptPetWhoCannotComeIsDroppedAndDownloadedAgainAtTheNextStart) {
  options.beforeScene = [] { GameDataManager::AddUnlockContestItem(4); };
  const auto kept = [] {
    for (const BundleInfo& entry : GameDataManager::GetCashedItems()) {
      if (entry.name == "pet_004") return KeptBundles::PathOf(entry.url);
    }
    return std::string();
  };
  QuickStart(*this);
  WaitUntil("her download", [&] { return !kept().empty(); });
  // Her template is still there, as a start checks, but it makes no pet.
  const std::string path = kept();
  std::vector<std::pair<std::string, std::string>> entries;
  const auto fox = OpenBundleFile(path);
  for (const std::string& entry : fox->Source().Entries())
    entries.emplace_back(entry, entry == "pet_004.template.json" ? "{}" : fox->Source().Read(entry));
  WriteFile(path, Zip(entries));

  const std::size_t fetched = Server().Requests("/bundles/pets/pet_004").size();
  QuickStart(*this);
  WaitUntil("her thumbnail", [&] { return Controller().GetItemsPreview().size() > 3; });
  Open();
  TapThumbnail(*this, 4);
  Wait(0.3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pet 4 could not come")));
  EXPECT_EQ(kept(), "");
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(Server().Requests("/bundles/pets/pet_004").size(), fetched) << "not in this run";

  QuickStart(*this);
  WaitUntil("her download", [&] { return !kept().empty(); });
  Open();
  TapThumbnail(*this, 4);
  WaitUntil("the pet", [] { return !!CurrentPet(); });
  EXPECT_EQ(CurrentPet()->Id, 4);
}

TEST_F(Pets, ABundleIsFoundByItsNameInTheCatalogue) {
  const auto fox = OpenBundleFile(TestServer::PackedContent() + "/bundles/pets/pet_004.bundle");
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
  Controller().OnChoosePet(4);
  WaitUntil("the pet", [] { return !!CurrentPet(); }, 2);
  EXPECT_EQ(CurrentPet()->node().Name(), "vixen_4");
}

TEST_F(Pets, ThePrizeLoadsWhicheverComesFirstSheOrHerName) {
  // Or the contest would name a prize of its own.
  options.settings = R"({"enableContest": false})";
  Launch();
  ASSERT_THAT(Controller().GetItemsPreview(), IsEmpty());
  for (const std::string prize : {"pet_003", "pet_002"}) {
    Controller().OnContestConfigDownload(prize, "pet_001");
    WaitUntil(prize, [&] { return !!Controller().PrizedPetInUI(); });
    EXPECT_THAT(Controller().PrizedPetInUI().Source()->Name(), EndsWith(prize + "_ui"));
  }

  Controller().OnPetLoad("pet_002").Forget();
  Controller().OnPetLoad("pet_two").Forget();
  Wait(0.3);
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre(HasSubstr("PetsController, OnPetLoad, pet_002"), HasSubstr("pet_two")));
  EXPECT_THAT(Controller().GetItemsPreview(), SizeIs(3));
}

}  // namespace
