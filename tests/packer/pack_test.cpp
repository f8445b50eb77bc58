/*
 * Packs a small set of content and reads the results back to check what ends up in them. PackIt
 * returns the files shipped with the game and those for the server, keyed by path; bundles are
 * unzipped and their JSON compared as text or field by field. Tests that need a change edit the
 * sources and pack again, so two results can be set side by side. The last one checks the
 * mirroring of results into a folder.
 */
#include <gmock/gmock.h>

#include "packer/sheets/puppet.h"
#include "small_content.h"

namespace packer {
namespace {

using testing::ElementsAre;

// "<name> <colour>" of each slot, with a star if it is shown.
std::vector<std::string> Slots(const std::string& skeleton) {
  const Json parsed = Json::parse(skeleton);
  std::vector<std::string> slots;
  // Absent fields become empty strings, so a slot without a colour reads as its name and a
  // trailing blank instead of throwing.
  for (const Json& slot : parsed.at("slots")) {
    slots.push_back(slot.value("name", "") + " " + slot.value("color", "") +
                    (slot.contains("attachment") ? "*" : ""));
  }
  return slots;
}

TEST_F(SmallContent, ADollGetsNamedTintedAndLayeredSlotsWithTheirRecords) {
  const Packed packed = PackIt();
  const Entries doll = Unzip(packed.shipped.at("adadressup.bundle"));
  // The order matters, as it is the order of the layers: one piece of dress_2 lies behind the skin
  // and the others in front of it.
  EXPECT_THAT(Slots(doll.at("doll.skeleton.json")),
              ElementsAre("dress_2_b_2 #0000ffff*", "skin_piece1 #ffccaaff*", "bra #ffffffff",
                          "underpants #ffffffff*", "lids #ffffff00*", "dress_1_a #ffffffff",
                          "dress_2_a_1 #00ff00ff*", "dress_2_c #ffffffff*"));
  // Colours are listed by zone and not by layer: green of zone 1 comes before blue of zone 2,
  // although the blue slot lies further back. An item without zones keeps an empty list.
  EXPECT_EQ(
      Json::parse(doll.at("colorsForItems.asset.json"))["itemColorsList"][0]["indexWithHvsColors"].dump(),
      R"([{"index":1,"colors":[]},{"index":2,"colors":["#00ff00ff","#0000ffff"]}])");
  EXPECT_EQ(doll.at("adaDressUp.template.json"), R"({"name":"adaDoll","order":4})");
  EXPECT_TRUE(SpriteReader(doll).Atlas("preview").contains("prev_dress_2"));
  // The menu's doll leaves out this piece, which her dress-up bundle does carry.
  EXPECT_THAT(Slots(Unzip(packed.shipped.at("adamainmenu.bundle")).at("doll.skeleton.json")),
              testing::Not(testing::Contains("dress_1_a #ffffffff")));
}

TEST_F(SmallContent, APetIsPackedInWorldMeasuresAndStandsWhereItWasDrawn) {
  const Entries pet = Unzip(PackIt().server.at("bundles/pets/pet_001.bundle"));
  EXPECT_THAT(Slots(pet.at("pet.skeleton.json")), ElementsAre("lids_f1 #ff0000ff*", "tuft_plain #ffffffff*"));
  const Json skeleton = Json::parse(pet.at("pet.skeleton.json"));
  EXPECT_EQ(skeleton["bones"][1]["position"].dump(), "[0.1,0.8]");
  EXPECT_EQ(skeleton["animations"]["touch"]["bones"]["head"].dump(),
            R"({"rotate":[[1,-30.0]],"translate":[[1,0.5,0.25]]})");
  EXPECT_TRUE(skeleton["animations"]["touch"]["slots"].contains("lids_f1"));

  Image image(100, 150);
  const Image::Pen pen = image.NewPen();
  // Puts the puppet's origin at the middle of the image's bottom edge.
  cairo_translate(pen.get(), 50, 150);
  Puppet(pet, "pet").Draw(pen.get(), {});
  const Box ink = image.Ink();
  // The ink spans x 40 to 60 and y 30 to 50. Seen from the origin at (50, 150), that is 10 to
  // either side and 100 to 120 above it.
  EXPECT_THAT((std::vector{ink.x, ink.y, ink.width, ink.height}), ElementsAre(40, 30, 20, 20));
}

TEST_F(SmallContent, VersionsChangeExactlyWhenBytesDo) {
  const Packed first = PackIt();
  // Each cached file is overwritten with a torn entry, so packing again must notice the damage and
  // still yield the same bytes.
  for (const auto& [name, file] : FilesBeneath(folder_ / "cache")) WriteAtomically(file, "12\ncut short");
  const Packed again = PackIt();
  EXPECT_TRUE(first.shipped == again.shipped && first.server == again.server);

  Edit("pets/cat_1/pet.rig.svg", "white", "pink");
  const Json before = Json::parse(first.server.at("main.json")),
             after = Json::parse(PackIt().server.at("main.json"));
  // One colour of a pet was changed, so the version of the items moves while that of the dolls
  // stays.
  EXPECT_NE(before["items"], after["items"]);
  EXPECT_EQ(before["dolls"], after["dolls"]);
  EXPECT_EQ(after["at"], "http://host/x");
}

TEST_F(SmallContent, TheDocumentsNameOnlyWhatIsDownloaded) {
  // Packs anew on each call, so the same line can be asked before and after an edit.
  const auto listed = [&] { return Json::parse(PackIt().server.at("dollsList.json"))["dolls"][0]; };
  // A doll shipped with the game has nothing to download and so carries an empty version.
  EXPECT_EQ(listed()["dollDressUpNameWithVersion"]["version"], "");
  EXPECT_FALSE(listed().contains("dressUpBackgroundName"));
  EXPECT_TRUE(PackIt("IOS").shipped.contains("dollsdressup/adadressup.bundle"));

  // Replaces the opening brace by one followed by a new first field, which leaves the rest of the
  // document intact.
  Edit("dolls/ada/doll.json", "{", R"({"delivery": "server",)");
  Write("bundles/textures/park/bundle.json", R"({"delivery": "server"})");
  // The version is the digest of the packed bundle, so it follows from the bytes a player
  // downloads.
  EXPECT_EQ(listed()["dollDressUpNameWithVersion"]["version"],
            Digest(PackIt().server.at("bundles/dollsdressup/adadressup.bundle")));
  EXPECT_EQ(listed()["dressUpBackgroundName"], "park");
  // The one doll now comes from the server, which leaves the shipped catalogue empty.
  EXPECT_EQ(PackIt().shipped.at("resources/catalogue.asset.json"), R"({"dolls":[],"pets":[]})");
}

TEST_F(SmallContent, StaleOutputIsRemoved) {
  Mirror({{"old/a", "1"}, {"b", "2"}}, folder_ / "out");
  Mirror({{"b", "3"}}, folder_ / "out");
  // The folder has to go along with its last file, not just the file in it.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out/old"));
  EXPECT_EQ(ReadFile(folder_ / "out/b"), "3");
}

}  // namespace
}  // namespace packer
