/*
 * Finds the pet folders in the order of their numbers and packs one of them into a bundle. PackPet
 * lets PackFolder handle the ordinary files, then builds the skeleton, preview and colour list
 * itself, because the slots must be renamed before the skeleton is written.
 */
#include "packer/content/pet.h"

#include <fmt/format.h>

#include <algorithm>

#include "packer/base/sort.h"
#include "packer/content/folder.h"
#include "packer/rig/skeleton.h"

namespace packer {
namespace {

int NumberOf(const Path& folder) {
  const std::string name = folder.filename().string();
  // Reads what follows the last "_": "cat_12" gives 12. Without a "_", npos + 1 wraps to 0 and the
  // whole name is read, which gives 0 unless it starts with a number.
  return std::atoi(name.c_str() + (name.rfind('_') + 1));
}

// The game recolours the slots whose names end in "f" and a digit, and no others.
void NameZones(std::vector<Slot>& slots) {
  for (Slot& slot : slots) {
    const std::string ending = fmt::format("_f{}", slot.zone);
    if (slot.zone > 0 && !slot.name.ends_with(ending)) slot.name += ending;
    // With zone 0, "ear_f2" becomes "ear_f2_plain". The last character is not looked at, so "left"
    // is renamed as well.
    if (slot.zone == 0 && slot.name.size() >= 2 && slot.name.end()[-2] == 'f') slot.name += "_plain";
  }
}

}  // namespace

std::vector<Path> PetFolders(const Workshop& workshop) {
  std::vector<Path> folders = FoldersIn(workshop.assets / "pets");
  std::erase(folders, workshop.assets / "pets/shared");
  StableSortBy(folders, NumberOf);
  for (int expected = 1; const Path& folder : folders) {
    if (NumberOf(folder) != expected) {
      workshop.problems.Add(folder, fmt::format("there is a gap in the pet numbers: expected {}", expected));
    }
    // Counting goes on from the number found, so 1, 2, 4, 5 gives one report, at 4.
    expected = NumberOf(folder) + 1;
  }
  return folders;
}

Bundle PackPet(const Workshop& workshop, const Path& folder) {
  const std::string name = fmt::format("pet_{:03}", NumberOf(folder));
  Json values = ReadJson(folder / "pet.json");
  values["name"] = name;

  Sources sources = FilesBeneath(folder);
  // merge skips names already present, so a pet's own file wins over the shared one.
  sources.merge(FilesBeneath(workshop.assets / "pets/shared"));
  // Left in, pet.json would be refused as an unknown kind, and the rig would be packed without the
  // renamed slots.
  for (const char* handled_here : {"pet.json", "pet.rig.json", "pet.rig.svg"}) sources.erase(handled_here);
  Entries entries = PackFolder(workshop, sources, values);
  RenameTemplate(entries, "pet", name);
  RenameTemplate(entries, "pet_ui", name + "_ui");

  const Rig rig(folder / "pet.rig.json");
  for (const char* animation : {"idle1", "touch", "happy"}) {
    if (rig.HasAnimation(animation)) continue;
    workshop.problems.Add(rig.File(), fmt::format("the animation \"{}\" is missing", animation));
  }
  const auto drawing = std::make_shared<const Drawing>(folder / "pet.rig.svg");
  const std::vector<Color> presets = PresetColors(*drawing);
  std::vector<Slot> slots = ReadSlots(drawing, rig, {presets, {}});
  NameZones(slots);
  AddSkeleton(entries, workshop.cache, "pet", rig, slots);

  std::vector<TintedPiece> pieces;
  for (const Slot& slot : slots) pieces.push_back(slot.Tinted());
  const Json preview = Thumbnail(workshop.cache, pieces, Framing::kWhole).AddTo(entries, name + "_preview");
  entries[name + "_preview.sprite.json"] = preview[0].dump();

  Json colors = Json::array();
  for (const Color& color : presets) colors.push_back(color.Text());
  entries["PetColor.asset.json"] = Json{{"colors", colors}}.dump();
  return {"pets", name, DeliveryOf(values), folder, std::move(entries), {}};
}

}  // namespace packer
