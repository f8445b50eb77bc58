/*
 * Writes what the dress-up screens need to know about a doll's categories, and draws a thumbnail
 * for each item. AddWardrobeRecords turns the category rules into data assets. AddPreviews draws
 * the thumbnails in parallel and then adds them to the entries in item order. Both read the doll
 * without changing her.
 */
#include "packer/content/wardrobe.h"

#include <fmt/format.h>

#include "packer/base/parallel.h"

namespace packer {
namespace {

Json CategoriesWhere(const Doll& doll, const std::string& rule, const Json& value) {
  Json names = Json::array();
  for (const Category& category : doll.categories) {
    // A category without the rule yields null, which equals neither true nor a reaction's name, so
    // it stays out of the list.
    if (category.rules.value(rule, Json()) == value) names.push_back(category.name);
  }
  return names;
}

// Every item is listed, with zones or without: the game then finds its presets whichever slot it meets first.
Json ItemColors(const Category& category) {
  Json items = Json::array();
  for (const Item& item : category.items) {
    Json colors = Json::array();
    for (const Color& color : item.colors) colors.push_back(color.Text());
    items.push_back({{"index", item.number}, {"colors", colors}});
  }
  return {{"category", category.name}, {"indexWithHvsColors", items}};
}

// "alone", "head" or "closeUp": the category's own choice, or what suits it best.
std::string ThumbnailStyle(const Category& category) {
  if (category.rules.contains("thumbnail")) return category.rules.at("thumbnail");
  if (category.name == "eye" || category.name == "mouth") return "closeUp";
  // The prefix takes in "hair2" and "hairband" along with "hair".
  return category.name.starts_with("hair") ? "head" : "alone";
}

// Her bare head, with the starting eyes and mouth unless those are what is shown.
std::vector<Slot> HeadFor(const Doll& doll, const Category& shown, bool with_features) {
  std::vector<Slot> slots;
  for (const Slot& slot : doll.figure) {
    if (doll.rig->IsAtOrBeneath(slot.bone, "head")) slots.push_back(slot);
  }
  for (const Category& category : doll.categories) {
    // Compares addresses, so `shown` must refer to the element in doll.categories itself; with a
    // copy, the worn eyes would be drawn along with the eyes on show.
    if (!with_features || &category == &shown || (category.name != "eye" && category.name != "mouth"))
      continue;
    for (const Item& item : category.items) {
      if (item.worn) slots.insert(slots.end(), item.slots.begin(), item.slots.end());
    }
  }
  return slots;
}

TextureSet ItemThumbnail(Cache& cache, const Doll& doll, const Category& category, const Item& item) {
  const std::string style = ThumbnailStyle(category);
  // "closeUp" gets the head without the starting eyes and mouth, "head" gets it with them, and
  // "alone" starts from nothing.
  std::vector<Slot> slots = style == "alone" ? std::vector<Slot>() : HeadFor(doll, category, style == "head");
  slots.insert(slots.end(), item.slots.begin(), item.slots.end());
  // The item's slots were appended last but may belong behind the head, as the back of a hairstyle
  // does, so the joined list is sorted again.
  SortIntoLayers(slots, *doll.rig);
  // Taken from the item, not from the sorted list, whose first slot may be the head's. The item
  // needs at least one slot.
  const DrawingPtr& drawing = item.slots.front().drawing;
  std::vector<TintedPiece> pieces;
  for (const Slot& slot : slots) {
    if (slot.color.a > 0) pieces.push_back(slot.Tinted(slot.drawing == drawing));
  }
  const Framing framing = style == "closeUp" ? Framing::kCloseUp : Framing::kWhole;
  return Blaming(drawing->File(), [&] { return Thumbnail(cache, pieces, framing); });
}

}  // namespace

void AddWardrobeRecords(Entries& entries, const Doll& doll) {
  Json colors = Json::array(), conflicts = Json::array(), buttons = Json::array();
  for (const Category& category : doll.categories) {
    colors.push_back(ItemColors(category));
    conflicts.push_back(
        {{"category", category.name}, {"conflictWith", ListAt(category.rules, "conflictWith")}});
    buttons.push_back({{"category", category.name},
                       {"categoryString", category.name},
                       {"isZoomed", category.rules.value("zoomed", false)},
                       {"isNotRemovable", !category.rules.value("removable", true)},
                       {"onWhichScreen", category.page}});
  }
  const auto add = [&](const std::string& name, const Json& record) {
    entries[name + ".asset.json"] = record.dump();
  };
  // A braced list of pairs that begin with a string becomes a JSON object, hence the double
  // braces.
  add("colorsForItems", {{"itemColorsList", colors}});
  add("conflictingList", {{"conflictsList", conflicts}});
  add("dollItemCategories", {{"countScreens", doll.settings.at("pages").size()}, {"categories", buttons}});
  add("takeOffCategories",
      {{"Bra", {{"categoryWithout", CategoriesWhere(doll, "hidesBra", true)}}},
       {"UnderPants", {{"categoryWithout", CategoriesWhere(doll, "hidesUnderpants", true)}}}});
  add("categoryForPlayAnimation",
      {{"categoriesForHappyUpAnim", CategoriesWhere(doll, "reaction", "happy_up")},
       {"categoriesForHappyAnim", CategoriesWhere(doll, "reaction", "happy")}});
}

void AddPreviews(Entries& entries, Cache& cache, const Doll& doll) {
  // Flattened so that the parallel loop spreads over items, however unevenly the categories are
  // filled. The pointers lead into the doll, which must stay unchanged meanwhile.
  std::vector<std::pair<const Category*, const Item*>> items;
  for (const Category& category : doll.categories) {
    for (const Item& item : category.items) items.emplace_back(&category, &item);
  }
  // Optional, so that places exist before their thumbnails do; each worker fills just its own.
  std::vector<std::optional<TextureSet>> thumbnails(items.size());
  ParallelFor(items.size(), [&](size_t n) {
    thumbnails[n] = ItemThumbnail(cache, doll, *items[n].first, *items[n].second);
  });

  Json sprites = Json::array();
  for (size_t n = 0; n < items.size(); ++n) {
    const std::string name = fmt::format("prev_{}_{}", items[n].first->name, items[n].second->number);
    // Done after the parallel part because `entries` is shared. Dress 2 becomes "prev_dress_2",
    // and its single record is at index 0.
    sprites.emplace_back(Json{{"name", name}}).update(thumbnails[n]->AddTo(entries, name)[0]);
  }
  entries["preview.atlas.json"] = Json{{"sprites", sprites}}.dump();
}

}  // namespace packer
