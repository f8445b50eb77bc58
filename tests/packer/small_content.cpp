/*
 * Builds a small tree of packer sources in a temporary folder, packs it and reads the result back.
 * SetUp writes the sources through Write, which puts them under folder_/assets. A test can then
 * change one of them with Edit before PackIt hands the tree to Pack, and TearDown removes the
 * folder with whatever was made in it. The sources refer to each other by name, so a rename in one
 * has to be followed in the others. Unzip turns packed bytes into a map from entry name to
 * content.
 */
#include "small_content.h"

#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

namespace packer {
namespace {

// Spans x -10 to 10 and y -120 to -100, well inside the view box that Svg declares (x -50 to 50, y
// -150 to 0).
constexpr const char* kSquare = R"(<rect x="-10" y="-120" width="20" height="20" fill="white"/>)";

std::string Svg(const std::string& attributes, const std::string& inside) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -150 100 150" {}>{}</svg>)",
                     attributes, inside);
}

// The bone name has to match one that RigWith declares; there "head" is a child of "root".
std::string Piece(const std::string& attributes) {
  return fmt::format(R"(<g data-bone="head" {}>{}</g>)", attributes, kSquare);
}

// Gives each listed name the same one-second animation, so tests tell animations apart by name
// alone. The slot "lids" it fades is the id of a piece in both the doll's face.svg and the pet's
// pet.rig.svg.
std::string RigWith(std::initializer_list<const char*> animations) {
  Json rig = Json::parse(R"({"layers": ["back", "body", "front"],
    "bones": [{"name": "root", "at": [0, -20]}, {"name": "head", "parent": "root", "at": [10, -100]}]})");
  for (const char* name : animations) {
    rig["animations"][name] = Json::parse(R"({"duration": 1, "slots": {"lids": {"alpha": [[0, 1]]}},
      "bones": {"head": {"rotate": [[1, 30]], "translate": [[1, 50, -25]]}}})");
  }
  return rig.dump();
}

Json InEveryLanguage(const Json& text) {
  return {{"en", text}, {"es", text}, {"de", text}, {"pt", text}, {"ru", text}, {"ja", text}};
}

}  // namespace

void SmallContent::SetUp() {
  // The process id keeps test programs that run at the same time out of each other's folder. Tests
  // within one process get the same path, so they rely on TearDown to start from an empty one.
  folder_ = std::filesystem::temp_directory_path() / fmt::format("ribbonroom-packer-test-{}", getpid());
  Write("dolls/shared/rig.json", RigWith({"idle", "happy", "happy_up", "touch", "photo"}));
  Write("dolls/shared/body.svg",
        Svg("", Piece(R"(id="left_arm" data-layer="body" data-tint="skin")") +
                    Piece(R"(id="bra" data-layer="body")") + Piece(R"(id="underpants" data-layer="body")")));
  Write("dolls/shared/categories.json", R"({"dress": {"conflictWith": ["dress"], "hidesBra": true}})");
  // This text goes to Write directly and not through fmt::format, so the ${...} marks reach the
  // source as they stand.
  Write("dolls/shared/dressup/doll.template.json", R"({"name": "${name}Doll", "order": "${order}"})");
  Write("dolls/ada/face.svg", Svg("", Piece(R"(id="lids" data-layer="body" data-alpha="0")")));
  // The names here lead to other sources: "park" to bundles/textures/park, "dust" to the particle
  // template, and "dress/gown" to wardrobe/dress/gown.svg.
  Json doll =
      Json::parse(R"({"order": 4, "skin": "#ffccaa", "background": "park", "photoBackgrounds": ["park"],
    "particle": "dust", "pages": [["dress"]], "outfit": {"dress": "gown"}, "colors": {"dress/gown": ["#00ff00"]}})");
  doll["names"] = InEveryLanguage("Ada");
  Write("dolls/ada/doll.json", doll.dump());
  Write("dolls/ada/wardrobe/dress/own.svg", Svg("", Piece(R"(data-layer="front")")));
  // Covers three cases in one garment: two zones on different layers for the two listed colors,
  // and a front piece that belongs to no zone.
  Write("wardrobe/dress/gown.svg",
        Svg(R"(data-colors="#ff0000 #0000ff")", Piece(R"(data-layer="front" data-zone="1")") +
                                                    Piece(R"(data-layer="back" data-zone="2")") +
                                                    Piece(R"(data-layer="front")")));

  Write("pets/cat_1/pet.json", R"({"delivery": "server"})");
  Write("pets/cat_1/pet.rig.json", RigWith({"idle1", "touch", "happy"}));
  Write("pets/cat_1/pet.rig.svg",
        Svg(R"(data-colors="#ff0000")", Piece(R"(id="lids" data-zone="1")") + Piece(R"(id="tuft")")));

  for (const char* sprite : {"park/park", "category/categorySpriteAtlas.atlas/dress_btn",
                             "category/categorySpriteAtlas.atlas/dress_btn_active"}) {
    Write(fmt::format("bundles/textures/{}.svg", sprite), Svg("", kSquare));
  }
  Write("bundles/particle/dust/dust.template.json", "{}");
  for (const char* sound : {"brush", "button", "cotton", "cream", "patch", "photo", "shine", "shower",
                            "start_over", "tweezers", "logo_sound", "swing", "music"}) {
    Write(fmt::format("resources/sounds/{}.sound.json", sound),
          R"({"parts": [{"play": "glide", "pitch": 2000, "level": [[0, 0], [0.1, 1], [0.3, 0]]}]})");
  }
  Json texts;
  for (const std::string key : {"music", "sounds", "min", "h", "d", "fashionGuru", "experts"}) {
    texts["key." + key] = InEveryLanguage("text");
  }
  Write("translations/all.json", texts.dump());
  Write("documents/main.json",
        R"({"items": "${version.AdditionalItems}", "dolls": "${version.dollsList}", "at": "${base}x"})");
  Write("documents/offers.json", "{}");
  // Two plain strings in braces become a JSON array, while pairs that begin with a string become
  // an object. So each language holds ["Title", "Body"] under "hello".
  Write("documents/notifications.json",
        Json{{"texts", {{"hello", InEveryLanguage({"Title", "Body"})}}}}.dump());
}

void SmallContent::TearDown() { std::filesystem::remove_all(folder_); }

void SmallContent::Write(const std::string& name, const std::string& text) const {
  WriteAtomically(folder_ / "assets" / name, text);
}

// If `from` is not in the source, find gives npos and replace throws std::out_of_range, so an
// outdated edit fails its test instead of packing the unchanged source.
void SmallContent::Edit(const std::string& name, const std::string& from, const std::string& to) const {
  std::string text = ReadFile(folder_ / "assets" / name);
  Write(name, text.replace(text.find(from), from.size(), to));
}

Packed SmallContent::PackIt(const std::string& store) const {
  // The cache path lies beside the assets in folder_, so repeated calls in one test are given the
  // same cache and the next test does not inherit it.
  return Pack({folder_ / "assets", folder_ / "cache", "http://host", store});
}

Entries Unzip(const std::string& bytes) {
  // The zero tells libzip not to free the buffer. It reads straight from `bytes`, which has to
  // live until the archive is discarded below.
  zip_t* archive = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                                        ZIP_RDONLY, nullptr);
  Entries entries;
  for (zip_int64_t n = 0; n < zip_get_num_entries(archive, 0); ++n) {
    zip_stat_t stat;
    zip_stat_index(archive, n, 0, &stat);
    // The string gets its full size first, because zip_fread writes into existing storage and does
    // not grow it.
    std::string& entry = entries[stat.name] = std::string(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, n, 0);
    zip_fread(file, entry.data(), entry.size());
    zip_fclose(file);
  }
  zip_discard(archive);
  return entries;
}

}  // namespace packer
