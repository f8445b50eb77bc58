/*
 * Reads each doll's folder, together with the shared body, rig and wardrobe pool, into a Doll.
 * ReadDolls runs ReadDoll for the folders in parallel. Settings and rig come first, because
 * ReadLayeredSlots needs both; then the figure, the pages with their items, and last the
 * underwear, which depends on what is worn. An error in a single item costs only that item, but
 * one in the settings, the figure or the make-up of a page costs the whole doll.
 */
#include "packer/content/doll.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/parallel.h"
#include "packer/base/sort.h"
#include "packer/content/folder.h"
#include "packer/content/slot_names.h"

namespace packer {
namespace {

// The layer's name is on the piece of the drawing that the slot came from. Blaming puts the
// drawing's file on an error, since the rig knows nothing of it.
size_t LayerOf(const Slot& slot, const Rig& rig) {
  return Blaming(slot.drawing->File(),
                 [&] { return rig.LayerIndex(slot.drawing->Pieces()[slot.piece].Text("data-layer")); });
}

std::vector<Slot> ReadLayeredSlots(const Doll& doll, const DrawingPtr& drawing, std::vector<Color> colors) {
  std::vector<Slot> slots =
      ReadSlots(drawing, *doll.rig, {std::move(colors), Color::Parse(doll.settings.at("skin"))});
  // Called only for the error it may throw: a bad layer then shows up while its drawing is read,
  // not later in SortIntoLayers.
  for (const Slot& slot : slots) LayerOf(slot, *doll.rig);
  return slots;
}

void ReadFigure(Doll& doll, const Path& file) {
  const auto drawing = std::make_shared<const Drawing>(file);
  for (Slot& slot : ReadLayeredSlots(doll, drawing, PresetColors(*drawing))) {
    if (!IsOutsideWardrobe(slot.name)) {
      // Other slots get a new name below, but one that the rig animates by its id is refused
      // instead.
      if (doll.rig->AnimatesSlot(slot.id) && !slot.id.empty()) {
        throw ContentError(file,
                           fmt::format("the slot name \"{}\" does not parse: the game would take it for a "
                                       "wardrobe item. Begin it with skin_ or sleep_",
                                       slot.id));
      }
      // Body and face share one count, so the names stay distinct: after four slots, the next is
      // "skin_piece5".
      slot.name = fmt::format("skin_piece{}", doll.figure.size() + 1);
    }
    doll.figure.push_back(slot);
  }
}

Item ReadItem(const Doll& doll, const Category& category, const Path& file) {
  const auto drawing = std::make_shared<const Drawing>(file);
  Item item;
  item.name = file.stem().string();
  // Counts from 1 over the items read so far, so an item that fails leaves no gap in the numbers.
  item.number = static_cast<int>(category.items.size()) + 1;
  // The outfit maps a category to the name of one item, so {"hat": "red"} puts on the item "red"
  // of "hat".
  item.worn = ObjectAt(doll.settings, "outfit").value(category.name, "") == item.name;
  item.colors = PresetColors(*drawing);
  const Json& own_colors = ListAt(ObjectAt(doll.settings, "colors"), category.name + "/" + item.name);
  if (own_colors.size() > item.colors.size()) {
    throw ContentError(doll.file, fmt::format("\"{}\" has only {} colours", item.name, item.colors.size()));
  }
  // Her own colours replace the presets from the front: with three presets and two of her own, the
  // third preset stays.
  for (size_t n = 0; n < own_colors.size(); ++n) item.colors[n] = Color::Parse(own_colors[n]);
  item.slots = ReadLayeredSlots(doll, drawing, item.colors);

  // The game has no palette for eyes and mouths, so their tints stay as they are packed.
  const bool recolorable = category.name != "eye" && category.name != "mouth";
  // Must come after the slots are read, because they take their tints from these colours.
  if (!recolorable) item.colors.clear();
  for (Slot& slot : item.slots) {
    slot.name = ItemSlotName(category.name, item.number, slot.piece, recolorable ? slot.zone : 0);
    // Without an id, an item that is not worn is dropped from the menu's skeleton in PackDoll.
    slot.id.clear();
    slot.shown = item.worn;
  }
  return item;
}

void ReadPage(const Workshop& workshop, Doll& doll, const Json& names, int page, const Json& all_rules) {
  if (!names.is_array() || names.empty() || names.size() > 3) {
    throw std::runtime_error(fmt::format("page {} must have one to three categories", page + 1));
  }
  for (const std::string name : names) {
    if (!IsCategory(name)) {
      throw std::runtime_error(fmt::format("slot names of \"{}\" would not parse: it is no category", name));
    }
    if (!all_rules.contains(name))
      throw std::runtime_error(fmt::format("categories.json lacks \"{}\"", name));
    if (std::ranges::count(doll.categories, name, &Category::name) > 0) {
      throw std::runtime_error(fmt::format("\"{}\" is on her pages twice", name));
    }
    Category category{name, page, all_rules.at(name), {}};
    // Her own folder has to come first, as the check below keeps whichever item is already in the
    // list.
    for (const Path& root : {doll.file.parent_path(), workshop.assets}) {
      for (const Path& file : FilesIn(root / "wardrobe" / name, ".svg")) {
        // Her own item takes the place of the pool's item of the same name.
        if (std::ranges::count(category.items, file.stem().string(), &Item::name) > 0) continue;
        // If her own drawing fails, it is reported and does not enter the list, so the pool's item
        // of that name is read after all.
        workshop.problems.Try(doll.file, [&] { category.items.push_back(ReadItem(doll, category, file)); });
      }
    }
    if (category.items.empty()) {
      workshop.problems.Add(doll.file, fmt::format("the category \"{}\" has no items", name));
    } else {
      doll.categories.push_back(std::move(category));
    }
  }
}

// The base layer starts hidden under an outfit that hides it, as it would after a change of clothes.
void HideCoveredUnderwear(Doll& doll) {
  for (const Category& category : doll.categories) {
    // Only clothes that she wears can hide anything. Slots are only ever switched off here, so the
    // order of the categories makes no difference.
    if (std::ranges::none_of(category.items, &Item::worn)) continue;
    for (Slot& slot : doll.figure) {
      if (slot.name == "bra" && category.rules.value("hidesBra", false)) slot.shown = false;
      if (slot.name == "underpants" && category.rules.value("hidesUnderpants", false)) slot.shown = false;
    }
  }
}

Doll ReadDoll(const Workshop& workshop, const Path& folder) {
  const Path shared = workshop.assets / "dolls/shared";
  Doll doll;
  doll.name = folder.filename().string();
  doll.file = folder / "doll.json";
  doll.settings = ReadJson(doll.file);
  doll.delivery = DeliveryOf(doll.settings);
  doll.rig = std::make_shared<const Rig>(shared / "rig.json");
  ReadFigure(doll, shared / "body.svg");
  ReadFigure(doll, folder / "face.svg");
  const Json rules = ReadJson(shared / "categories.json");
  if (ListAt(doll.settings, "pages").empty()) throw std::runtime_error("she has no pages");
  for (int page = 0; const Json& names : doll.settings.at("pages"))
    ReadPage(workshop, doll, names, page++, rules);
  HideCoveredUnderwear(doll);
  return doll;
}

}  // namespace

std::vector<Doll> ReadDolls(const Workshop& workshop) {
  std::vector<Path> folders = FoldersIn(workshop.assets / "dolls");
  // Holds what all dolls have in common and is no doll itself.
  std::erase(folders, workshop.assets / "dolls/shared");
  std::vector<Doll> dolls(folders.size());
  ParallelFor(folders.size(), [&](size_t n) {
    workshop.problems.Try(folders[n] / "doll.json", [&] { dolls[n] = ReadDoll(workshop, folders[n]); });
  });
  // A doll that could not be read is still as it was constructed, without a name.
  std::erase_if(dolls, [](const Doll& doll) { return doll.name.empty(); });
  // A doll without an "order" counts as 0. Equal ones keep the order in which FoldersIn listed
  // them, however the threads ran.
  StableSortBy(dolls, [](const Doll& doll) { return doll.settings.value("order", 0); });
  return dolls;
}

void SortIntoLayers(std::vector<Slot>& slots, const Rig& rig) {
  StableSortBy(slots, [&](const Slot& slot) { return LayerOf(slot, rig); });
}

}  // namespace packer
