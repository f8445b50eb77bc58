/*
 * Builds the content that the hub's tests load, and starts the hub over it. The List methods serve
 * zipped bundles and enter them in `dolls` or `items`, while the Ship methods write bundles into
 * the device's content folder. PublishDocuments turns the two catalogues into JSON documents and a
 * main configuration that points to them, so a change to a catalogue is not served until it is
 * called again. Launch then restarts the device, makes the fakes and creates the hub, and StartUp
 * steps until the hub reports that it is ready.
 */
#include "content/hub_test.h"

#include <fmt/core.h>

#include "app/components.h"
#include "core/saved/game_data_manager.h"
#include "core/settings/deployment_settings.h"
#include "core/utility/encoding_service.h"
#include "device/desktop.h"
#include "dressup/doll_dress_up.h"
#include "dressup/pets/pet.h"
#include "engine/data/records.h"
#include "engine/draw/texture.h"
#include "engine/scene/component_registry.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "services/analytics/ltv_client.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/tools/slot_on_table.h"
#include "support/zip.h"

namespace ribbon {
namespace {

// A component without its behaviour, which would need the rest of the game.
template <class T>
struct Inert : T {
  void Awake() override {}
  void OnEnable() override {}
  void Start() override {}
  void Update() override {}
  void OnDisable() override {}
  void OnDestroy() override {}
};

// The order counts: ListDoll and RegisterDollComponents pick the parts by index, so a change here
// must be made there too. The names also serve as component names and as parts of file names.
const std::string kParts[] = {"mainmenu", "skinningcare", "dressup"};

// Empty, as the dress-up screen takes them of a doll.
const std::string kDressUpDependencies[] = {"categoryForPlayAnimation", "colorsForItems", "conflictingList",
                                            "dollItemCategories", "takeOffCategories"};

// Her skin-care screens take her tools, her pictures and the renderers of her face.
constexpr char kSkinningCareFields[] = R"("spriteAtlas": "face", "maskSprite": "mask",
  "mainDollRenderer": "Body", "blush": "Blush", "brows": "Brows", "mouth": {"renderer": "Mouth"},
  "eyes": {"renderer": "Open/Eyes", "pointForMainVariant": "Open", "pointForSecondVariant": "Closed"},
  "slotsKeys": [{"namesSlots": ["cream"]}])";
// The objects that the fields above refer to. "Open/Eyes" is a path, so Eyes has to be a child of
// Open.
constexpr char kSkinningCareFace[] = R"(
  {"name": "Body", "components": {"SpriteRenderer": {}}}, {"name": "Blush", "components": {"SpriteRenderer": {}}},
  {"name": "Brows", "components": {"SpriteRenderer": {}}}, {"name": "Mouth", "components": {"SpriteRenderer": {}}},
  {"name": "Open", "children": [{"name": "Eyes", "components": {"SpriteRenderer": {}}}]}, {"name": "Closed"})";

}  // namespace

// Zips one template whose root carries a component named after the part. The skin-care and
// dress-up parts also get the entries that their fields refer to; the main menu's component has no
// fields. For "anna" and "dressup" the template's entry is "annadressup.template.json".
std::string DollBundle(const std::string& doll, const std::string& part, const std::string& label,
                       std::string children, const TemplateEdit& edit) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string fields;
  if (part == "skinningcare") {
    entries = {{"face.atlas.json", R"({"sprites": []})"},
               {"a.png", Texture::Blank({2, 2})->EncodePng()},
               {"mask.sprite.json", R"({"texture": "a.png", "rect": [0, 0, 2, 2], "size": [2, 2]})"}};
    fields = kSkinningCareFields;
    // The face comes first and the caller's children after it. The comma is added only when there
    // are some, as JSON allows none at the end of a list.
    children = kSkinningCareFace + (children.empty() ? "" : ", " + children);
  }
  if (part == "dressup") {
    entries = {{"preview.atlas.json", R"({"sprites": []})"}};
    // The object stays open here: each name in the loop adds a member with a comma before it, and
    // the brace after the loop closes it.
    fields = R"("dependencies": {"preview": "preview")";
    for (const std::string& name : kDressUpDependencies) {
      entries.emplace_back(name + ".asset.json", "{}");
      fields += fmt::format(R"(, "{0}": "{0}")", name);
    }
    fields += "}";
  }
  // Doubled braces are literal ones to fmt, so the component gets an opening brace, its fields and
  // a closing one. For "anna", "1" and "mainmenu" without children the text is {"name": "anna 1",
  // "components": {"mainmenu": {}}, "children": []}.
  const std::string text =
      fmt::format(R"({{"name": "{} {}", "components": {{"{}": {{{}}}}}, "children": [{}]}})", doll, label,
                  part, fields, children);
  // Calling an empty std::function would throw, so without an edit the text goes in as it is. The
  // edited text is not parsed here, so a test may also make a broken template.
  entries.emplace_back(doll + part + ".template.json", edit ? edit(text) : text);
  return support::Zip(entries);
}

HubTest::HubTest() {
  deviceOptions.contentFolder = shipped.Path();
  // These must agree with the paths under which ListBackground and ListPet serve their bundles,
  // after the "bundles/" that Launch sets.
  items.additionalTextures.folderName = "textures";
  items.petsNames.folderName = "pets";
  Serve("/crossPromo.json", "{}");
  server.Publish("/contest/", "contest-status=0");
  // The one tool that the skin-care dolls here take.
  Ship("creamslot.bundle", "creamSlot.template.json", R"({"components": {"slot": {}}})");
}

// Listing a doll again overwrites her bundles and replaces her entry, so a second call is enough
// to give her a new version; the entry then moves to the end. The returned reference points into
// the list, so use it before the list changes again.
DollResources& HubTest::ListDoll(const std::string& name, const std::string& version) {
  for (const std::string& part : kParts) {
    // For "anna" and "mainmenu" this is /bundles/dollsmainmenu/annamainmenu.bundle.
    Serve(fmt::format("/bundles/dolls{0}/{1}{0}.bundle", part, name), DollBundle(name, part, version));
  }
  std::erase_if(dolls.dolls, [&](const DollResources& doll) { return doll.dollName == name; });
  dolls.dolls.push_back({name, "", {kParts[0], version}, {kParts[1], version}, {kParts[2], version}});
  return dolls.dolls.back();
}

// Unlike ListDoll and ListPet this erases no earlier entry, so a name listed twice stands in the
// catalogue twice. The version is fixed at "1".
void HubTest::ListBackground(const std::string& name) {
  Serve("/bundles/textures/" + name + ".bundle",
        support::Zip(
            {{"a.png", Texture::Blank({2, 2})->EncodePng()},
             {name + ".sprite.json", R"({"texture": "a.png", "rect": [0, 0, 2, 2], "size": [2, 2]})"}}));
  items.additionalTextures.bundlesInfo.emplace_back(name, "1");
}

// The text in version.txt is all that differs between two versions of one pet's bundle; without it
// both would hold the same contents. An earlier entry of that name is replaced.
void HubTest::ListPet(const std::string& name, const std::string& version) {
  Serve("/bundles/pets/" + name + ".bundle",
        support::Zip({{"version.txt", version},
                      {name + ".template.json", R"({"components": {"Pet": {}}})"},
                      {PetBundle::UiTemplate(name) + ".template.json", R"({"components": {"PetInUI": {}}})"},
                      {"a.png", Texture::Blank({2, 2})->EncodePng()},
                      {PetBundle::Preview(name) + ".sprite.json",
                       R"({"texture": "a.png", "rect": [0, 0, 2, 2], "size": [2, 2]})"},
                      {PetBundle::Colors + std::string(".asset.json"), R"({"colors": []})"}}));
  std::erase_if(items.petsNames.bundlesInfo, [&](const BundleInfo& pet) { return pet.name == name; });
  items.petsNames.bundlesInfo.emplace_back(name, version);
}

// A folder must end in a slash, since the part is appended to it directly: "x/" gives
// x/mainmenu/annamainmenu.bundle, while no folder puts all three bundles at the top. The menu
// learns of the doll at the next Launch.
void HubTest::ShipDoll(const std::string& name, const std::string& folder) {
  for (const std::string& part : kParts) {
    const std::string subfolder = folder.empty() ? "" : folder + part + "/";
    WriteFile(shipped.PathOf(subfolder + name + part + ".bundle"), DollBundle(name, part, "shipped"));
  }
  shippedDolls.push_back(name);
}

void HubTest::Ship(const std::string& file, const std::string& entry, const std::string& text) {
  WriteFile(shipped.PathOf(file), support::Zip({{entry, text}}));
}

void HubTest::PublishDocuments() {
  MainGameConfig main;
  const std::pair<std::string, std::string> documents[] = {{"dollsList", ToJson(dolls)},
                                                           {"AdditionalItems", ToJson(items)},
                                                           {"notificationConfig", "{}"},
                                                           {"contestConfig", "{}"}};
  for (const auto& [name, text] : documents) {
    Serve("/" + name + ".json", text);
    // The version is a hash of the text alone, so publishing an unchanged document again keeps its
    // version, while a changed one gets another.
    main.versionsConfig.push_back(
        {EncodingService::GetMD5Hash(text), name, server.Url("/" + name + ".json")});
  }
  // Runs when the list of documents is complete, so a test can alter their versions and addresses
  // as well.
  editMain(main);
  Serve("/main.json", ToJson(main));
}

// Call it before Launch, which reads these settings. The content folder is replaced, so what
// ShipDoll and Ship have written is no longer in it.
void HubTest::UseGameContent() {
  deviceOptions.contentFolder = device::ProgramFolder() + "/content/shipped";
  engineOptions.resourcesFolder = deviceOptions.contentFolder + "/resources";
  hasGameComponents = true;
}

void HubTest::RegisterDollComponents() {
  // The keys must be those that stand under "components" in the templates: the three part names,
  // and "slot" for the tool that the constructor ships.
  ComponentRegistry& components = ComponentRegistry::Current();
  components.Add<Inert<DollInMainMenu>>(kParts[0]);
  components.Add<Inert<DollSkinningCare>>(kParts[1]);
  components.Add<Inert<DollDressUp>>(kParts[2]);
  components.Add<Inert<SlotOnTable>>("slot");
  // The pets' own, which do nothing until they are made.
  components.Add<Pet, PetInUI>();
}

// The order matters. The restart comes first, so that what follows belongs to the new run; then
// come the settings, the components and the fakes, and the hub is created once they are in place.
// The old fakes are replaced here, so pointers to them from an earlier run must not be kept.
void HubTest::Launch(const std::string& serverUrl) {
  RestartDevice(engineOptions);
  // Drops the requests of the run before, so that counts start with this one.
  server.ClearRequests();
  Deployment().contentServerUrl = serverUrl;
  Deployment().MainConfigURL = "main.json";
  Deployment().AssetBundleURL = "bundles/";
  Deployment().analyticsServerUrl = "controller/";
  Deployment().enableContest = enableContest;
  RegisterDollComponents();
  if (hasGameComponents) RegisterGameComponents();

  (menu = std::make_unique<FakeMenu>())->Subscribe();
  (windows = std::make_unique<FakeWindows>())->Subscribe();
  (pets = std::make_unique<FakePets>())->Subscribe();
  // Made even when it is not subscribed, so that a test with `isContestLate` can subscribe it
  // later in the run.
  contest = std::make_unique<FakeContest>();
  if (enableContest && !isContestLate) contest->Subscribe();
  // Has to be set before the hub exists, or dollsOnStart() could give it an empty list.
  menu->shipped = shippedDolls;
  DownloadManager::Instance();
  LTVClient::Init(StoreType::GooglePlay);
}

// A failed ASSERT_TRUE leaves only this method, so the calling test goes on, although the hub is
// not ready. The seconds added give time to work that is still going on when the flags are up.
void HubTest::StartUp(double secondsMore) {
  ASSERT_TRUE(
      StepUntil([] { return DownloadManager::IsInitialDownload() && DownloadManager::AllDollsChecked(); }));
  StepSeconds(secondsMore);
}

// The name tells which bundle was used: "anna 1" is the served one of version 1, and "anna
// shipped" the one from the device.
std::string HubTest::Open(const std::string& doll) {
  return Await(DownloadManager::DollLdr()->InstantiateDressUpDoll(doll, nullptr))->node().Name();
}

std::vector<std::string> HubTest::Registered() const {
  std::vector<std::string> entries;
  for (const BundleInfo& entry : GameDataManager::GetCashedItems())
    entries.push_back(entry.name + " " + entry.version);
  return entries;
}

std::vector<std::string> HubTest::ErrorsBesideOffers() {
  std::vector<std::string> errors = TakeErrors();
  // The first message has to match as a whole, while the second may have other text around the
  // name. An error that mentions the cross promo in other words is therefore kept.
  std::erase_if(errors, [](const std::string& line) {
    return line == "load cross promo config" || line.find("GetConfigByAppName") != std::string::npos;
  });
  return errors;
}

}  // namespace ribbon
