/*
 * Holds one doll's settings against her rig, her pages and the packed bundles, and adds mismatches
 * to the shared problem list so that one run can show many. CheckDoll is the way in and runs the
 * figure, outfit, category, scenery and name checks in turn. It needs the bundles packed
 * beforehand and the fonts present in the resources, because CheckTexts fetches them with at(). A
 * missing "background" or "particle" setting throws instead of being listed.
 */
#include "packer/content/doll_checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/content/folder.h"
#include "packer/content/languages.h"
#include "packer/content/slot_names.h"

namespace packer {
namespace {

// An unknown category yields false, just like an unknown item, so callers need not test the
// category first.
bool HasItem(const Doll& doll, const std::string& category_name, const std::string& item) {
  const auto category = std::ranges::find(doll.categories, category_name, &Category::name);
  return category != doll.categories.end() && std::ranges::count(category->items, item, &Item::name) > 0;
}

void CheckFigure(Problems& problems, const Doll& doll) {
  for (const char* animation : {"idle", "happy", "happy_up", "touch", "photo"}) {
    if (doll.rig->HasAnimation(animation)) continue;
    problems.Add(doll.rig->File(), fmt::format("the animation \"{}\" is missing", animation));
  }
  for (const std::string name : {"bra", "underpants"}) {
    if (std::ranges::count(doll.figure, name, &Slot::name) > 0) continue;
    // Filed under the drawing of the first slot, so the figure must have at least one slot here.
    problems.Add(doll.figure.front().drawing->File(), fmt::format("no piece has the id \"{}\"", name));
  }
}

void CheckOutfit(Problems& problems, const Doll& doll) {
  const Json& outfit = ObjectAt(doll.settings, "outfit");
  for (const auto& [category, item] : outfit.items()) {
    if (HasItem(doll, category, item)) continue;
    problems.Add(doll.file,
                 fmt::format("her outfit has the {} {}, which her pages lack", category, item.dump()));
  }
  for (const auto& [path, colors] : ObjectAt(doll.settings, "colors").items()) {
    // The key is split like a path: "dress/red" looks for the item "red" in the category "dress".
    // filename() keeps an extension, so the key must spell the item's name exactly.
    if (HasItem(doll, Path(path).parent_path(), Path(path).filename())) continue;
    problems.Add(doll.file, fmt::format("she has colours for \"{}\", which her pages lack", path));
  }
  for (const Category& category : doll.categories) {
    if (!outfit.contains(category.name)) {
      // A category without the rule counts as removable and may be left out of the outfit.
      if (category.rules.value("removable", true)) continue;
      problems.Add(doll.file,
                   fmt::format("her outfit needs a \"{}\", which is not removable", category.name));
    }
    for (const std::string other : ListAt(category.rules, "conflictWith")) {
      // CheckRules demands that a category list itself, so its own name must be passed over here,
      // or whatever she wears would conflict with itself. Two worn categories that name each other
      // give two reports, one from each side.
      if (other == category.name || !outfit.contains(other)) continue;
      problems.Add(doll.file,
                   fmt::format("in her outfit \"{}\" conflicts with \"{}\"", category.name, other));
    }
  }
}

void CheckRules(Problems& problems, const Path& file, const Category& category) {
  const Json& conflicts = ListAt(category.rules, "conflictWith");
  if (std::find(conflicts.begin(), conflicts.end(), category.name) == conflicts.end()) {
    problems.Add(file, fmt::format("\"{}\" needs a conflict entry that names itself", category.name));
  }
  for (const std::string other : conflicts) {
    if (!IsCategory(other)) problems.Add(file, fmt::format("\"{}\" is no category", other));
  }
}

bool HasSprites(const Bundle* bundle, const std::string& atlas, const std::string& button) {
  const std::string* entry = bundle ? FindEntry(bundle->entries, atlas + ".atlas.json") : nullptr;
  if (!entry) return false;
  // Both states must be there: for "dress_btn" the count takes in "dress_btn" and
  // "dress_btn_active", and with one of them absent it is 1 and the check fails.
  return std::ranges::count_if(Json::parse(*entry).at("sprites"), [&](const Json& sprite) {
           return sprite.at("name") == button || sprite.at("name") == button + "_active";
         }) == 2;
}

void CheckButtons(Problems& problems, const Content& content, const Doll& doll, const Category& category) {
  if (category.rules.value("ownButtons", false)) {
    const Bundle* own = content.Find("textures", category.name);
    // HasSprites is false for a null bundle, so it has to come before the look at own->delivery.
    if (HasSprites(own, category.name, "btn") && own->delivery == Delivery::kServer) return;
    problems.Add(doll.file, fmt::format("the downloaded atlas \"{}\" with btn and btn_active is missing",
                                        category.name));
  } else if (!HasSprites(content.Find("textures", "category"), "categorySpriteAtlas",
                         category.name + "_btn")) {
    problems.Add(doll.file, fmt::format("the category atlas lacks {0}_btn or {0}_btn_active", category.name));
  }
}

void CheckBundle(Problems& problems, const Doll& doll, const Bundle* bundle, const std::string& what,
                 const std::string& entry) {
  if (!bundle || !FindEntry(bundle->entries, entry)) {
    problems.Add(doll.file, what + " is missing");
  } else if (doll.delivery == Delivery::kShipped && bundle->delivery == Delivery::kServer) {
    problems.Add(doll.file, what + " is downloaded, but she ships and must play without it");
  }
}

void CheckScenery(Problems& problems, const Content& content, const Doll& doll) {
  // A copy, since the main background is appended to it below and the doll's settings must not
  // change. The test for emptiness comes before that, or it could not fail.
  Json backgrounds = ListAt(doll.settings, "photoBackgrounds");
  if (backgrounds.empty()) problems.Add(doll.file, "she has no photo background");
  backgrounds.push_back(doll.settings.at("background"));
  for (const std::string name : backgrounds) {
    CheckBundle(problems, doll, content.Find("textures", name), fmt::format("the background \"{}\"", name),
                name + ".sprite.json");
  }
  const std::string particle = doll.settings.at("particle");
  CheckBundle(problems, doll, content.Find("particle", particle),
              fmt::format("the particle effect \"{}\"", particle), particle + ".template.json");
}

}  // namespace

void CheckDoll(const Workshop& workshop, const Content& content, const Doll& doll) {
  Problems& problems = workshop.problems;
  CheckFigure(problems, doll);
  CheckOutfit(problems, doll);
  for (const Category& category : doll.categories) {
    // The rules are blamed on the shared file, not on the doll's own.
    CheckRules(problems, workshop.assets / "dolls/shared/categories.json", category);
    CheckButtons(problems, content, doll, category);
  }
  CheckScenery(problems, content, doll);
  CheckTexts(problems, content.resources, doll.file, "names", ObjectAt(doll.settings, "names"));
}

}  // namespace packer
