// Loads every packed asset with the game's own code, so that an unknown component, field or reference fails
// the build and not the player's game.

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "app/game.h"
#include "device/desktop.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scene_fields.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

constexpr std::string_view kTemplateEnding = ".template.json";

std::vector<std::string> AssetNames(const Bundle& bundle, std::string_view ending) {
  std::vector<std::string> names;
  for (const std::string& entry : bundle.Source().Entries()) {
    if (entry.ends_with(ending)) names.push_back(entry.substr(0, entry.size() - ending.size()));
  }
  return names;
}

void CollectIncludes(const Json& node, std::set<std::string>& names) {
  if (node.contains("template")) names.insert(ToLower(node.at("template").get<std::string>()));
  for (const Json& child : node.value("children", Json::array())) CollectIncludes(child, names);
}

// A template that others include may refer to what lies around it, so it is checked only as a part of those.
std::vector<std::string> WholeTemplates(const Bundle& bundle) {
  std::vector<std::string> names = AssetNames(bundle, kTemplateEnding);
  std::set<std::string> included;
  for (const std::string& name : names) {
    const std::string entry = name + std::string(kTemplateEnding);
    CollectIncludes(ParseJson(bundle.Source().Read(entry), bundle.PlaceOf(entry)), included);
  }
  std::erase_if(names, [&](const std::string& name) { return included.contains(ToLower(name)); });
  return names;
}

template <class Asset>
void LoadAll(Bundle& bundle, std::string_view ending) {
  for (const std::string& name : AssetNames(bundle, ending)) RunLogged([&] { bundle.Load<Asset>(name); });
}

void Check(Bundle& bundle) {
  LoadAll<Sprite>(bundle, ".sprite.json");
  LoadAll<SpriteAtlas>(bundle, ".atlas.json");
  LoadAll<SkeletonData>(bundle, ".skeleton.json");
  for (const std::string& name : WholeTemplates(bundle))
    RunLogged([&] { bundle.Load<Template>(name)->Prototype(); });
}

}  // namespace

int main() {
  int errorCount = 0;
  SetLogSink([&](LogLevel level, std::string_view text) {
    if (level != LogLevel::Error) return;
    fmt::print(stderr, "{}\n", text);
    ++errorCount;
  });
  RunLogged([] {
    const support::TempFolder dataFolder;
    const ribbon::Game game({.device = device::DesktopOptions(dataFolder.Path())});
    Check(Resources());
    for (const auto& file : std::filesystem::recursive_directory_iterator(device::ContentFolder() + "/..")) {
      if (file.path().extension() != ".bundle") continue;
      RunLogged([&] { Check(*OpenBundleFile(file.path())); });
    }
  });
  return errorCount == 0 ? 0 : 1;
}
