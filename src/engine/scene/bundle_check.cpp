/*
 * Finds a bundle's assets by the endings of its entries and loads them one by one. Each load is
 * handed to the caller's `attempt`, which decides whether a failure ends the run or is noted and
 * passed over. Templates come last, and the raw JSON is scanned beforehand to learn which of them
 * others include.
 */
#include "engine/scene/bundle_check.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/strings.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateEnding = ".template.json";

std::vector<std::string> AssetNames(const Bundle& bundle, std::string_view ending) {
  std::vector<std::string> names;
  for (const std::string& entry : bundle.Source().Entries()) {
    // The ending is cut off: "shop.template.json" gives "shop".
    if (entry.ends_with(ending)) names.push_back(entry.substr(0, entry.size() - ending.size()));
  }
  return names;
}

// Gathers names from the node and everything beneath it, in lower case, so that an include matches
// its template however it is spelled.
void CollectIncludes(const Json& node, std::set<std::string>& names) {
  if (node.contains("template")) names.insert(ToLower(node.at("template").get<std::string>()));
  for (const Json& child : node.value("children", Json::array())) CollectIncludes(child, names);
}

std::vector<std::string> WholeTemplates(const Bundle& bundle) {
  std::vector<std::string> names = AssetNames(bundle, kTemplateEnding);
  std::set<std::string> included;
  for (const std::string& name : names) {
    const std::string entry = name + std::string(kTemplateEnding);
    CollectIncludes(ParseJson(bundle.Source().Read(entry), bundle.PlaceOf(entry)), included);
  }
  // If A includes B and B includes C, only A is left, and building it covers the other two.
  std::erase_if(names, [&](const std::string& name) { return included.contains(ToLower(name)); });
  return names;
}

template <class Asset>
void LoadAll(Bundle& bundle, std::string_view ending, const LoadAttempt& attempt, LoadedParts& parts) {
  for (const std::string& name : AssetNames(bundle, ending))
    attempt([&] { parts.push_back(bundle.Load<Asset>(name)); });
}

}  // namespace

void LoadEveryAsset(Bundle& bundle, const LoadAttempt& attempt) {
  // Held until the function returns, so that the loaded assets outlive the building of the
  // templates.
  const LoadedParts parts = LoadEveryPicture(bundle, attempt);
  BuildEveryTemplate(bundle, attempt);
}

LoadedParts LoadEveryPicture(Bundle& bundle, const LoadAttempt& attempt) {
  LoadedParts parts;
  // Pictures go by their entries' full names.
  for (const std::string_view ending : {".png", ".jpg"}) {
    for (const std::string& name : AssetNames(bundle, ending))
      attempt([&] { parts.push_back(bundle.Load<Texture>(name + std::string(ending))); });
  }
  LoadAll<Sprite>(bundle, ".sprite.json", attempt, parts);
  LoadAll<SpriteAtlas>(bundle, ".atlas.json", attempt, parts);
  LoadAll<SkeletonData>(bundle, ".skeleton.json", attempt, parts);
  return parts;
}

void BuildEveryTemplate(Bundle& bundle, const LoadAttempt& attempt) {
  std::vector<std::string> templates;
  // Listing parses every template, and one bad file throws. If `attempt` swallows that, the list
  // stays empty and nothing is built.
  attempt([&] { templates = WholeTemplates(bundle); });
  for (const std::string& name : templates) attempt([&] { bundle.Load<Template>(name)->Prototype(); });
}

}  // namespace engine
