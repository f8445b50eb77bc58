#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/dolls/doll_assets_loader.h"
#include "content/hub_test.h"
#include "content/web/kept_bundles.h"
#include "core/saved/state_files.h"
#include "core/utility/json_files.h"
#include "engine/assets/bundle.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/data/json.h"
#include "engine/draw/texture.h"
#include "engine/tasks/clock.h"
#include "server/routes.h"
#include "support/zip.h"

#include <filesystem>
#include <set>

namespace ribbon {
namespace {

using Downloads = HubTest;

TEST_F(Downloads, TheGamesOwnContentIsDownloadedOnceAndThenOpensOffline) {
  auto packed = std::make_unique<support::TestServer>();
  const std::string address = packed->BaseUrl();
  packed->Publish("/contest/", "contest-status=0");
  enableContest = true;
  shippedDolls = {"mira", "zuri", "hana", "poppy"};
  UseGameContent();
  const auto run = [&] {
    Launch(address);
    menu->loadsDolls = false;
    StartUp(0);
    EXPECT_TRUE(StepUntil([&] { return pets->announced.size() == 3; }));
    StepSeconds(5);
    EXPECT_THAT(pets->announced, ElementsAre("pet_004", "pet_005", "pet_006"));
    EXPECT_FALSE(windows->isOpen);
  };

  run();
  EXPECT_THAT(menu->events, ElementsAre("placeholder anika", "placeholder luna", "swap anika", "swap luna"));
  EXPECT_THAT(Registered(),
              AllOf(Contains(StartsWith("anika")).Times(3), Contains(StartsWith("luna")).Times(3),
                    Contains(StartsWith("pet_")).Times(3)));
  EXPECT_EQ(packed->Requests("/bundles/").size(), Registered().size());

  packed->ClearRequests();
  run();
  EXPECT_THAT(menu->events, ElementsAre("add anika", "add luna"));
  EXPECT_THAT(packed->Requests("/bundles/"), IsEmpty());

  packed.reset();
  run();
  EXPECT_THAT(menu->events, ElementsAre("add anika", "add luna"));
  EXPECT_TRUE(Await(DownloadManager::DollLdr()->GetPet("pet_005"))->Source().Has("pet.skeleton.json"));
  EXPECT_THAT(Await(DownloadManager::AssetLoader()->GetAdditionalCategories("wings")), NotNull());
  EXPECT_THAT(ErrorsBesideOffers(), IsEmpty());
}

TEST_F(Downloads, OnlyTheChangedPartIsFetchedAndAShippedDollIsNotSwapped) {
  ShipDoll("anna");
  ListDoll("anna", "2").dollSkinningCareNameWithVersion.version = "";
  Play();
  EXPECT_THAT(menu->events, IsEmpty());
  EXPECT_EQ(Open("anna"), "anna 2");

  DollResources& anna = ListDoll("anna", "3");
  anna.dollSkinningCareNameWithVersion.version = "";
  anna.dollDressUpNameWithVersion.version = "2";
  Play();
  EXPECT_THAT(Sent("/bundles/"), ElementsAre("GET /bundles/dollsmainmenu/annamainmenu.bundle"));
  EXPECT_THAT(Registered(), ElementsAre("annadressup 2", "annamainmenu 3"));
}

TEST_F(Downloads, TheOldVersionServesWhileItsUpdateFails) {
  ShipDoll("anna");
  ListDoll("anna", "1");
  Play();
  ListDoll("anna", "2");
  server.SetFault("/bundles/dollsdressup/", Fault::Garbage);
  Play();
  EXPECT_EQ(Open("anna"), "anna 1");
  EXPECT_THAT(Registered(), Contains("annadressup 1"));
}

TEST_F(Downloads, ADownloadedDollComesBackInHerOldVersionWhenHerUpdateIsGivenUp) {
  ListDoll("anna", "1");
  Play();
  ListDoll("anna", "2");
  server.SetFault("/bundles/", Fault::Fail);
  Play();
  StepSeconds(60);
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna", "swap anna"));
  EXPECT_EQ(Open("anna"), "anna 1");
}

TEST_F(Downloads, AFailingDollIsGivenUpAndThoseBehindHerAreStillSwappedInOrder) {
  for (const char* name : {"anna", "bea", "cleo"}) ListDoll(name);
  server.SetFault("/bundles/dollsskinningcare/anna", Fault::Fail);
  server.SetFault("/bundles/dollsmainmenu/bea", Fault::Garbage, 2);
  Play();
  EXPECT_THAT(Sent("/bundles/dollsskinningcare/anna"), SizeIs(2))
      << "after 0 and 1 s; the next is due after 3 s";

  StepSeconds(120);
  EXPECT_THAT(Sent("/bundles/dollsskinningcare/anna"), SizeIs(DollAssetsLoader::kMaxAttempts));
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna", "placeholder bea", "placeholder cleo", "swap bea",
                                        "swap cleo"));
  EXPECT_EQ(windows->timesCalled, 0);
}

TEST_F(Downloads, ADollWaitsForTheBackgroundThatSheSharesWithAnother) {
  ListDoll("bea");
  Play();
  ListBackground("garden");
  ListDoll("anna").dressUpBackgroundName = "garden";
  ListDoll("bea").backgrounds = {"garden"};
  ListDoll("cleo").backgrounds = {"garden"};
  // Anna, the first to name it, never gets as far as the background.
  server.SetFault("/bundles/dollsmainmenu/anna", Fault::Fail);
  server.SetFault("/bundles/textures/", Fault::Fail, 2);
  Play();
  EXPECT_THAT(menu->events, Each(StartsWith("placeholder")));

  ASSERT_TRUE(StepUntil([&] { return menu->events.back() == "swap cleo"; }, 60));
  EXPECT_THAT(menu->events, Contains("swap bea"));
  server.SetFault("/", Fault::Fail);
  EXPECT_THAT(Await(DownloadManager::AssetLoader()->LoadBackgroundsDoll({"garden"})), ElementsAre(NotNull()));
  EXPECT_THAT(Registered(), Contains("garden 1").Times(1));
}

TEST_F(Downloads, AnUnlistedItemIsLoggedOnceAndTheDollsComeWithoutIt) {
  ListDoll("anna").dressUpParticleName = "snow";
  ListDoll("bea").dressUpParticleName = "snow";
  Play();
  EXPECT_THAT(TakeErrors(), ElementsAre("ArgumentError: snow"));
  EXPECT_THAT(menu->events, IsSupersetOf({"swap anna", "swap bea"}));
}

TEST_F(Downloads, OnlyPetsAtHandAreAnnouncedAndNoneIsMissed) {
  enableContest = true;
  for (const char* name : {"pet_1", "pet_2", "pet_3"}) ListPet(name);
  Play();

  // The check spends a frame on each pet at hand, and there is no doll to hold the download back meanwhile.
  ListPet("pet_3", "2");
  ListPet("pet_4");
  ListPet("pet_5");
  server.SetFault("/bundles/pets/pet_3", Fault::Fail);
  server.SetFault("/bundles/pets/pet_4", Fault::Fail);
  Play();
  EXPECT_THAT(pets->announced, ElementsAre("pet_1", "pet_2", "pet_3", "pet_5"));
  EXPECT_EQ(Await(DownloadManager::DollLdr()->GetPet("pet_3"))->LoadText("version"), "1");
}

TEST_F(Downloads, WithoutContestsThereAreNoPets) {
  ListPet("pet_1");
  Play();
  EXPECT_THAT(Sent(), Each(Not(AnyOf(HasSubstr("pet"), HasSubstr("contest")))));
  EXPECT_FALSE(DownloadManager::ContestLoader());
}

TEST_F(Downloads, ALostBundleGivesWayToShippedContentOrIsDownloadedAgain) {
  ShipDoll("anna");
  for (const char* name : {"anna", "bea", "cleo"}) ListDoll(name);
  Play();
  const auto kept = [&](const std::string& name) {
    return KeptBundles::PathOf(server.Url("/" + name + ".bundle"));
  };
  RemoveFile(kept("annadressup"));
  WriteFile(kept("beadressup"), "cut short");
  // This damage shows only when the entry is read.
  std::string altered = ReadFile(kept("cleomainmenu"));
  altered[altered.find("PK\1\2") - 3] ^= 1;
  WriteFile(kept("cleomainmenu"), altered);

  server.SetFault("/bundles/", Fault::Fail);
  Play();
  EXPECT_EQ(Open("anna"), "anna shipped");
  EXPECT_THAT(menu->events, ElementsAre("placeholder bea", "placeholder cleo"));

  server.ClearFaults();
  ASSERT_TRUE(StepUntil([&] { return menu->events.back() == "swap cleo"; }));
  EXPECT_EQ(Open("bea"), "bea 1");
  EXPECT_EQ(Open("anna"), "anna 1");
}

TEST_F(Downloads, OnAFullDiskADollStillArrivesAndIsFetchedAgainNextTime) {
  ListDoll("anna", "1");
  Play();
  ListDoll("anna", "2");
  PublishDocuments();
  Launch();
  SetWriteFault([](const std::string& path) { return path.ends_with(".bundle"); });
  StartUp();
  EXPECT_EQ(Open("anna"), "anna 2");
  EXPECT_THAT(TakeErrors(), Each(StartsWith("IoError")));

  Play();
  EXPECT_EQ(Open("anna"), "anna 2");
}

// A slow disk: the write of her dress-up bundle takes a second, as a large one can. The frames go on
// meanwhile, and what is kept is whole.
TEST_F(Downloads, FramesGoOnWhileADownloadIsAdmittedAndItArrivesWhole) {
  ListDoll("anna", "1");
  PublishDocuments();
  Launch();
  struct Disk {
    std::atomic<bool> isWriting = false;
    std::atomic<bool> hasWaited = false;
  };
  const auto disk = std::make_shared<Disk>();
  SetWriteFault(
      [disk, kept = KeptBundles::PathOf(server.Url("/annadressup.bundle"))](const std::string& path) {
        if (path.starts_with(kept) && !disk->hasWaited.exchange(true)) {
          disk->isWriting = true;
          std::this_thread::sleep_for(std::chrono::seconds(1));
          disk->isWriting = false;
        }
        return false;
      });
  int framesDuringTheWrite = 0;
  ASSERT_TRUE(StepUntil([&] {
    framesDuringTheWrite += disk->isWriting;
    return !menu->events.empty() && menu->events.back() == "swap anna";
  }));
  EXPECT_TRUE(disk->hasWaited);
  EXPECT_GT(framesDuringTheWrite, 20);
  EXPECT_EQ(Open("anna"), "anna 1");

  server.SetFault("/bundles/", Fault::Fail);
  Play();
  EXPECT_THAT(menu->events, ElementsAre("add anna"));
  EXPECT_EQ(Open("anna"), "anna 1");
}

// As on a full disk or a read-only folder: what arrives serves this run from memory, and is fetched once.
TEST_F(Downloads, ADownloadWhoseFileCannotBeWrittenServesTheRunAndIsKeptAtTheNextStart) {
  enableContest = true;
  ListPet("pet_1");
  ListBackground("garden");
  ListDoll("anna").dressUpBackgroundName = "garden";
  ListDoll("bea").backgrounds = {"garden"};
  PublishDocuments();
  Launch();
  SetWriteFault([](const std::string& path) { return path.ends_with(".bundle"); });
  StartUp();
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna", "placeholder bea", "swap anna", "swap bea"));
  EXPECT_THAT(pets->announced, ElementsAre("pet_1"));
  EXPECT_EQ(Open("anna"), "anna 1");
  EXPECT_THAT(Await(DownloadManager::DollLdr()->GetPet("pet_1")), NotNull());
  EXPECT_THAT(Await(DownloadManager::AssetLoader()->LoadBackgroundDoll("garden")), NotNull());
  const std::vector<std::string> fetched = Sent("/bundles/");
  EXPECT_THAT(fetched, SizeIs(8));
  EXPECT_EQ(std::set(fetched.begin(), fetched.end()).size(), fetched.size()) << "each once";
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(8), Each(StartsWith("IoError"))));

  Play();
  EXPECT_THAT(Sent("/bundles/"), SizeIs(8));
  server.SetFault("/bundles/", Fault::Fail);
  Play();
  EXPECT_THAT(menu->events, ElementsAre("add anna", "add bea"));
  EXPECT_EQ(Open("bea"), "bea 1");
}

// The rename has put the new file in place by the time that the flush of its folder fails.
TEST_F(Downloads, AFileWhoseFolderCannotBeFlushedIsKept) {
  ListDoll("anna");
  PublishDocuments();
  Launch();
  // Of the steps of a write, the flush of the folder is the only one that finds the file in place.
  SetWriteFault([](const std::string& path) { return path.ends_with(".bundle") && FileExists(path); });
  StartUp();
  EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("Input/output error"))));

  server.SetFault("/bundles/", Fault::Fail);
  Play();
  EXPECT_THAT(menu->events, ElementsAre("add anna"));
  EXPECT_EQ(Open("anna"), "anna 1");
}

// A picture that draws a dress-up doll's face, with the sprite last in the archive.
std::string WithFace(const std::string& doll, const std::string& picture) {
  return support::Zip(
      {{doll + "dressup.template.json",
        R"({"name": ")" + doll +
            R"( 1", "components": {"dressup": {}}, "children": [{"components": {"SpriteRenderer": {"sprite": "face"}}}]})"},
       {"face.png", picture},
       {"face.sprite.json", R"({"texture": "face.png", "rect": [0, 0, 2, 2], "size": [2, 2]})"}});
}

// Flips a byte of the last entry's data, which shows only when that entry is read.
void DamageLastEntry(const std::string& path) {
  std::string bytes = ReadFile(path);
  bytes[bytes.find("PK\1\2") - 3] ^= 1;
  WriteFile(path, bytes);
}

// Whole and undamaged, but of no use to play: asking again cannot help while the server offers the same file.
TEST_F(Downloads, ADownloadThatWouldFailInPlayIsFetchedOnceAndArrivesOnceTheServersFileChanges) {
  std::string tooLarge = Texture::Blank({2, 2})->EncodePng();
  tooLarge[18] = 0x13, tooLarge[19] = static_cast<char>(0x88);  // 5000 pixels wide
  const std::string nested = std::string(100, '[') + std::string(100, ']');
  const std::string sprite = R"({"texture": "a.png", "rect": [0, 0, 2, 2], "size": [2, 2]})";
  const std::map<std::string, std::string> dressUps = {
      {"anna", support::Zip({{"beadressup.template.json", R"({"components": {"dressup": {}}})"}})},
      {"bea", WithFace("bea", tooLarge)},
      {"cleo", support::Zip({{"cleodressup.template.json",
                              R"({"components": {"dressup": {}}, "note": )" + nested + "}"}})},
      {"dora", support::Zip({{"doradressup.template.json",
                              R"({"components": {"dressup": {}}, "position": "left"})"}})},
      // Made for a later version of the game.
      {"ella", support::Zip({{"elladressup.template.json", R"({"components": {"sparkle": {}}})"}})},
      // Of the right name, but a sprite where play asks for a template.
      {"fern",
       support::Zip({{"a.png", Texture::Blank({2, 2})->EncodePng()}, {"ferndressup.sprite.json", sprite}})},
      {"gina", support::Zip({{"ginadressup.template.json", R"({"components": {"mainmenu": {}}})"}})},
      // Without the thumbnails and lists that her dress-up screen takes.
      {"iris", support::Zip({{"irisdressup.template.json", R"({"components": {"dressup": {}}})"}})},
  };
  for (const auto& [doll, bundle] : dressUps) {
    ListDoll(doll);
    Serve("/bundles/dollsdressup/" + doll + "dressup.bundle", bundle);
  }
  // And a background that holds a template of its name, where play asks for a sprite.
  ListBackground("garden");
  Serve("/bundles/textures/garden.bundle", support::Zip({{"garden.template.json", "{}"}}));
  ListDoll("hana").dressUpBackgroundName = "garden";
  Play();
  StepSeconds(40);
  for (const auto& [doll, bundle] : dressUps)
    EXPECT_THAT(Sent("/bundles/dollsdressup/" + doll), SizeIs(1)) << doll;
  EXPECT_THAT(Sent("/bundles/textures/"), SizeIs(1));
  EXPECT_THAT(Registered(), AllOf(Contains(HasSubstr("dressup")).Times(1), Contains("hanadressup 1"),
                                  Not(Contains(HasSubstr("garden")))));
  EXPECT_THAT(menu->events, Each(StartsWith("placeholder")));

  Play();
  StepSeconds(40);
  EXPECT_THAT(Sent("/bundles/"), Each(Not(AnyOf(HasSubstr("dressup"), HasSubstr("garden")))));
  EXPECT_THAT(menu->events, Each(StartsWith("placeholder")));

  for (const auto& [doll, bundle] : dressUps) ListDoll(doll, "2");
  items.additionalTextures.bundlesInfo.clear();
  ListBackground("garden");
  items.additionalTextures.bundlesInfo.back().version = "2";
  ListDoll("hana").dressUpBackgroundName = "garden";
  Play();
  // A busy machine may still be fetching them.
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::all_of(dressUps, [&](const auto& doll) {
      return std::ranges::count(Registered(), doll.first + "dressup 2") == 1;
    });
  }));
  for (const auto& [doll, bundle] : dressUps) EXPECT_EQ(Open(doll), doll + " 2");
  EXPECT_THAT(Await(DownloadManager::AssetLoader()->LoadBackgroundDoll("garden")), NotNull());
  EXPECT_THAT(menu->events, Contains("swap hana"));
}

// Her skin-care screens take her atlas, her mask with its density, the renderers of her face and her tools,
// which are slots of the game's own: a doll whose template leaves one out is refused once.
TEST_F(Downloads, ASkinCareDollWithoutWhatHerScreensTakeIsFetchedOnce) {
  const auto changed = [](std::string from, std::string to) {
    return [=](std::string text) { return ReplaceAll(std::move(text), from, to); };
  };
  const std::map<std::string, TemplateEdit> rows = {
      {"atlas", changed(R"("spriteAtlas": "face", )", "")},
      {"mask", changed(R"("maskSprite": "mask",)", "")},
      {"density", changed(R"("spriteAtlas")", R"("pixelsPerUnit": 0, "spriteAtlas")")},
      {"eyes", changed(R"("renderer": "Open/Eyes", )", "")},
      {"tools", changed(R"([{"namesSlots": ["cream"]}])", "[]")},
      {"unknowntool", changed(R"(["cream"])", R"(["cream", "hairdryer"])")},
  };
  for (const auto& [doll, edit] : rows) {
    ListDoll(doll);
    Serve("/bundles/dollsskinningcare/" + doll + "skinningcare.bundle",
          DollBundle(doll, "skinningcare", "1", {}, edit));
  }
  ListDoll("hana");
  Play();
  StepSeconds(40);
  for (const auto& [doll, edit] : rows)
    EXPECT_THAT(Sent("/bundles/dollsskinningcare/" + doll), SizeIs(1)) << doll;
  EXPECT_THAT(Registered(),
              AllOf(Contains(HasSubstr("skinningcare")).Times(1), Contains("hanaskinningcare 1")));
  EXPECT_THAT(menu->events, AllOf(Contains("swap hana"), Contains(StartsWith("swap")).Times(1)));

  Play();
  StepSeconds(40);
  EXPECT_THAT(Sent("/bundles/"), Each(Not(HasSubstr("skinningcare"))));
  EXPECT_THAT(menu->events, AllOf(Contains("add hana"), Contains(StartsWith("add")).Times(1)));
}

// Her dress-up template draws a sprite of the game's own, whose files a test can make unreadable for a while,
// as with too many open files or the game's files replaced by an update. That says nothing of her bundle.
class OwnFileFaults : public Downloads {
 protected:
  OwnFileFaults() {
    WriteFile(resources.PathOf("face.png"), Texture::Blank({2, 2})->EncodePng());
    WriteFile(resources.PathOf("face.sprite.json"),
              R"({"texture": "face.png", "rect": [0, 0, 2, 2], "size": [2, 2]})");
    engineOptions.resourcesFolder = resources.Path();
    ListDoll("anna");
    Serve(kDressUp,
          DollBundle("anna", "dressup", "1", R"({"components": {"SpriteRenderer": {"sprite": "face"}}})"));
  }

  // Until the end of the run.
  void FailReadsOfTheFace() {
    SetReadFault(
        [face = resources.PathOf("face.")](const std::string& path) { return path.starts_with(face); });
  }

  static constexpr char kDressUp[] = "/bundles/dollsdressup/annadressup.bundle";
  support::TempFolder resources;
};

TEST_F(OwnFileFaults, DuringAdmissionMakeNoRefusalAndTheNextStartFetchesTheBundle) {
  PublishDocuments();
  Launch();
  FailReadsOfTheFace();
  StartUp();
  StepSeconds(40);
  EXPECT_THAT(Sent(kDressUp), SizeIs(DollAssetsLoader::kMaxAttempts));
  EXPECT_THAT(LogLines(), Each(Not(HasSubstr("is refused"))));
  EXPECT_EQ(TimesLogged(server.Url(kDressUp) + " load fail"), DollAssetsLoader::kMaxAttempts);
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna"));

  Play();
  EXPECT_THAT(Sent(kDressUp), SizeIs(1));
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna", "swap anna"));
  EXPECT_EQ(Open("anna"), "anna 1");
}

TEST_F(OwnFileFaults, InPlayLeaveTheKeptBundleInPlace) {
  Play();
  server.SetFault("/bundles/", Fault::Fail);
  PublishDocuments();
  Launch();
  StartUp();
  FailReadsOfTheFace();
  EXPECT_THROW(Open("anna"), IoError);
  EXPECT_THAT(Registered(), Contains("annadressup 1"));

  Play();
  EXPECT_EQ(Open("anna"), "anna 1");
}

// The addresses in the record of refusals, in its order.
std::vector<std::string> RefusedUrls() {
  const std::string path = JoinPath(device::DataFolder(), StateFiles::kRefusedDownloads);
  std::vector<std::string> urls;
  if (!FileExists(path)) return urls;
  for (const RefusedDownload& refusal : JSON::FromFile<RefusedDownloadList>(path).refused)
    urls.push_back(refusal.url);
  return urls;
}

TEST_F(Downloads, TheRecordOfRefusalsKeepsOnlyWhatTheDocumentsInHandStillOffer) {
  // Made for a later version of the game.
  for (const std::string doll : {"bea", "cleo"}) {
    ListDoll(doll);
    Serve("/bundles/dollsdressup/" + doll + "dressup.bundle",
          support::Zip({{doll + "dressup.template.json", R"({"components": {"sparkle": {}}})"}}));
  }
  // A template of its name, where play asks for a sprite.
  items.additionalTextures.bundlesInfo.emplace_back("garden", "1");
  Serve("/bundles/textures/garden.bundle", support::Zip({{"garden.template.json", "{}"}}));
  ListDoll("anna").dressUpBackgroundName = "garden";
  Play();
  const auto url = [&](const std::string& file) { return server.Url("/bundles/" + file + ".bundle"); };
  const std::vector<std::string> refused = RefusedUrls();
  EXPECT_THAT(refused, UnorderedElementsAre(url("dollsdressup/beadressup"), url("dollsdressup/cleodressup"),
                                            url("textures/garden")));

  std::erase_if(dolls.dolls, [](const DollResources& doll) { return doll.dollName != "bea"; });
  items.additionalTextures.bundlesInfo.clear();
  // Taken as empty, a document offers nothing, yet says nothing of what the server offers.
  for (const std::string document : {"dollsList", "AdditionalItems"}) {
    SCOPED_TRACE(document);
    editMain = [document](MainGameConfig& main) {
      std::erase_if(main.versionsConfig,
                    [&](const ConfigInfo& entry) { return entry.configName == document; });
    };
    Play();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(document)));
    EXPECT_EQ(RefusedUrls(), refused);
  }

  editMain = [](MainGameConfig&) {};
  Play();
  EXPECT_THAT(RefusedUrls(), ElementsAre(url("dollsdressup/beadressup")));
  EXPECT_THAT(Sent("/bundles/"), IsEmpty()) << "she is still refused";
  EXPECT_THAT(menu->events, ElementsAre("placeholder bea"));
}

// A category's atlas serves only for the pictures of her button, so one without them is of no use to play.
TEST_F(Downloads, ACategoryWithoutThePicturesOfItsButtonIsRefusedOnce) {
  const auto atlas = [](const std::vector<std::string>& pictures) {
    Json sprites = Json::array();
    for (const std::string& name : pictures)
      sprites.push_back({{"name", name}, {"texture", "a.png"}, {"rect", {0, 0, 2, 2}}, {"size", {2, 2}}});
    return support::Zip({{"a.png", Texture::Blank({2, 2})->EncodePng()},
                         {"wings.atlas.json", Json{{"sprites", sprites}}.dump()}});
  };
  items.additionalTextures.bundlesInfo.emplace_back("wings", "");
  ListDoll("anna").additionalCategoriesList = {"wings"};
  const std::vector<std::string> cases[] = {{"btn"}, {"btn_active"}, {"wing", "wing_active"}};
  for (const std::vector<std::string>& pictures : cases) {
    SCOPED_TRACE(pictures.front());
    items.additionalTextures.bundlesInfo.back().version += "1";
    Serve("/bundles/textures/wings.bundle", atlas(pictures));
    Play();
    StepSeconds(40);
    EXPECT_THAT(Sent("/bundles/textures/"), SizeIs(1));
    Play();
    StepSeconds(40);
    EXPECT_THAT(Sent("/bundles/textures/"), IsEmpty());
    EXPECT_THAT(Registered(), Not(Contains(HasSubstr("wings"))));
    EXPECT_THAT(menu->events, Each(StartsWith("placeholder")));
  }
  ErrorsBesideOffers();
}

// What the server sends to tell its files apart, for a bundle that the documents list without a version.
enum class Validators { TagAndDate, DateAlone, Neither };

class RefusedWithoutVersion : public Downloads, public ::testing::WithParamInterface<Validators> {
 protected:
  static constexpr char kPath[] = "/bundles/textures/garden.bundle";

  // A static web server's answer, less what the row's server does not send.
  void ServeGarden(std::string_view bundle) {
    Serve(kPath, bundle);
    // A second apart at least, as dates are told apart.
    std::filesystem::last_write_time(served.Path() + kPath, std::filesystem::file_time_type::clock::now() +
                                                                std::chrono::seconds(++_edition * 10));
    if (GetParam() == Validators::TagAndDate) return;
    server.Route(kPath, [files = server::FileRoute(served.Path())](server::Request request) {
      if (GetParam() == Validators::Neither) request.headers.clear();
      server::Response response = files(request);
      response.etag.reset();
      if (GetParam() == Validators::Neither) response.lastModified.reset();
      return response;
    });
  }

  // The conditional header of each request for the garden, or "" where there was none.
  std::vector<std::string> Asked() const {
    std::vector<std::string> headers;
    for (const server::Request& request : server.Requests(kPath)) {
      std::string header;
      for (const char* name : {"if-none-match", "if-modified-since"})
        if (request.headers.contains(name)) header = name;
      headers.push_back(header);
    }
    return headers;
  }

  int TimesRefused() const {
    return static_cast<int>(std::ranges::count_if(LogLines(), [](const std::string& line) {
      return line.find("garden.bundle is refused") != line.npos;
    }));
  }

  void PlayForAWhile() {
    Play();
    StepSeconds(40);
  }

 private:
  int _edition = 0;
};

TEST_P(RefusedWithoutVersion, IsAskedForOnlyOnceItHasChanged) {
  items.additionalTextures.bundlesInfo.emplace_back("garden", "");
  ListDoll("anna").dressUpBackgroundName = "garden";
  // A template of its name, where play asks for a sprite.
  ServeGarden(support::Zip({{"garden.template.json", "{}"}}));
  PlayForAWhile();
  EXPECT_THAT(Asked(), ElementsAre(""));
  EXPECT_EQ(TimesRefused(), 1);

  const std::string conditional = GetParam() == Validators::TagAndDate  ? "if-none-match"
                                  : GetParam() == Validators::DateAlone ? "if-modified-since"
                                                                        : "";
  PlayForAWhile();
  EXPECT_EQ(Asked(), conditional.empty() ? std::vector<std::string>() : std::vector{conditional});
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna"));
  EXPECT_EQ(TimesRefused(), 1) << "a 304 brings no body to refuse";

  ServeGarden(support::Zip(
      {{"a.png", Texture::Blank({2, 2})->EncodePng()},
       {"garden.sprite.json", R"({"texture": "a.png", "rect": [0, 0, 2, 2], "size": [2, 2]})"}}));
  if (conditional.empty()) {
    PlayForAWhile();
    EXPECT_THAT(Asked(), IsEmpty()) << "asked at most once a day";
    engineOptions.calendarUnixMillis = Clock::UnixMillis() + DownloadRefusals::kDayMillis;
  }
  PlayForAWhile();
  EXPECT_THAT(Asked(), ElementsAre(conditional));
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna", "swap anna"));
  EXPECT_THAT(Registered(), Contains("garden "));
}

// Those whose server sends neither validator, which are asked for once a day.
using RefusedWithoutValidators = RefusedWithoutVersion;

TEST_P(RefusedWithoutValidators, AreAskedForADayAfterTheClockWasSetBack) {
  items.additionalTextures.bundlesInfo.emplace_back("garden", "");
  ListDoll("anna").dressUpBackgroundName = "garden";
  ServeGarden(support::Zip({{"garden.template.json", "{}"}}));
  const std::int64_t refusedAt = Clock::UnixMillis();
  engineOptions.calendarUnixMillis = refusedAt;
  PlayForAWhile();
  EXPECT_EQ(TimesRefused(), 1);

  engineOptions.calendarUnixMillis = refusedAt - 10 * DownloadRefusals::kDayMillis;
  PlayForAWhile();
  EXPECT_THAT(Asked(), IsEmpty());
  *engineOptions.calendarUnixMillis += DownloadRefusals::kDayMillis + 60'000;
  PlayForAWhile();
  EXPECT_THAT(Asked(), ElementsAre("")) << "though the clock is still behind the refusal";
}

INSTANTIATE_TEST_SUITE_P(ServerSends, RefusedWithoutValidators, ::testing::Values(Validators::Neither),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

INSTANTIATE_TEST_SUITE_P(ServerSends, RefusedWithoutVersion,
                         ::testing::Values(Validators::TagAndDate, Validators::DateAlone,
                                           Validators::Neither),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

TEST_F(Downloads, AKeptBundleThatCannotBeReadForAWhileIsKept) {
  ListDoll("anna");
  Play();
  server.SetFault("/bundles/", Fault::Fail);
  PublishDocuments();
  Launch();
  SetReadFault([](const std::string& path) { return path.ends_with(".bundle"); });
  StartUp();
  EXPECT_THAT(menu->events, ElementsAre("placeholder anna"));

  Play();
  EXPECT_THAT(menu->events, ElementsAre("add anna"));
  EXPECT_EQ(Open("anna"), "anna 1");
}

TEST_F(Downloads, AKeptDollOpensWithoutALookAtTheEntriesThatSheDoesNotUse) {
  ListDoll("anna");
  Play();
  const std::string kept = KeptBundles::PathOf(server.Url("/bundles/dollsdressup/annadressup.bundle"));
  WriteFile(kept, support::Zip(
                      {{"annadressup.template.json", R"({"name": "anna 1", "components": {"dressup": {}}})"},
                       {"unused.txt", "never read"}}));
  DamageLastEntry(kept);
  server.SetFault("/bundles/", Fault::Fail);
  Play();
  EXPECT_EQ(Open("anna"), "anna 1");
}

TEST_F(Downloads, KeptContentThatFailsInPlayIsDroppedAndFetchedAtTheNextStart) {
  ListDoll("anna");
  ListDoll("bea");
  Play();
  const auto kept = [&](const std::string& doll) {
    return KeptBundles::PathOf(server.Url("/bundles/dollsdressup/" + doll + "dressup.bundle"));
  };
  // Her template, and a picture that her template draws.
  DamageLastEntry(kept("anna"));
  WriteFile(kept("bea"), WithFace("bea", Texture::Blank({2, 2})->EncodePng()));
  DamageLastEntry(kept("bea"));

  server.SetFault("/bundles/", Fault::Fail);
  Play();
  for (const char* doll : {"anna", "bea"}) {
    EXPECT_THROW(Open(doll), Error) << doll;
    EXPECT_FALSE(FileExists(kept(doll))) << doll;
  }
  EXPECT_THAT(Registered(), Each(Not(HasSubstr("dressup"))));

  server.ClearFaults();
  Play();
  EXPECT_EQ(Open("anna"), "anna 1");
  EXPECT_EQ(Open("bea"), "bea 1");
}

}  // namespace
}  // namespace ribbon
