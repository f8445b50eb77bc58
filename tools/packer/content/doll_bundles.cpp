/*
 * Packs one doll as three bundles: menu, skin care and dress-up. PackPart joins her own files for
 * a part with the shared ones and fills her values into them. PackDoll then adds skeletons to the
 * menu and the dress-up, both from one list of slots, which is cut down for the menu only once the
 * full one has been used.
 */
#include "packer/content/doll_bundles.h"

#include <algorithm>

#include "packer/content/folder.h"
#include "packer/content/languages.h"
#include "packer/content/wardrobe.h"

namespace packer {
namespace {

Json TemplateValues(const Doll& doll) {
  Json values = doll.settings;
  values["name"] = doll.name;
  Json names = Json::array();
  for (const Language& language : kLanguages) {
    // A language without a name for her still gets its entry, with an empty name.
    names.push_back(
        {{"language", language.name}, {"name", ObjectAt(values, "names").value(language.code, "")}});
  }
  values["nameOnOtherLanguages"] = names;
  return values;
}

Bundle PackPart(const Workshop& workshop, const Doll& doll, const std::string& suffix) {
  const std::string part = LowerCase(suffix);
  Sources sources = FilesBeneath(doll.file.parent_path() / part);
  // Merging skips names that are already present, so her own file wins over the shared one.
  sources.merge(FilesBeneath(workshop.assets / "dolls/shared" / part));
  Entries entries = PackFolder(workshop, sources, TemplateValues(doll));
  // The template keeps the capitals of the suffix, unlike the bundle: "AnnDressUp" in the bundle
  // "Anndressup".
  RenameTemplate(entries, "doll", doll.name + suffix);
  return {"dolls" + part, doll.name + part, doll.delivery, doll.file, std::move(entries), {}};
}

std::vector<Slot> AllSlots(const Doll& doll) {
  // By name, so that items of one layer overlap in the same way on every doll, whatever her pages.
  std::vector<Category> categories = doll.categories;
  std::ranges::sort(categories, {}, &Category::name);
  // The figure goes in first and the sort is stable, so within a layer the items come after body
  // and face.
  std::vector<Slot> slots = doll.figure;
  for (const Category& category : categories) {
    for (const Item& item : category.items) slots.insert(slots.end(), item.slots.begin(), item.slots.end());
  }
  SortIntoLayers(slots, *doll.rig);
  return slots;
}

}  // namespace

std::vector<Bundle> PackDoll(const Workshop& workshop, const Doll& doll) {
  std::vector<Slot> slots = AllSlots(doll);
  Bundle dress_up = PackPart(workshop, doll, "DressUp");
  AddSkeleton(dress_up.entries, workshop.cache, "doll", *doll.rig, slots);
  AddPreviews(dress_up.entries, workshop.cache, doll);
  AddWardrobeRecords(dress_up.entries, doll);

  Bundle menu = PackPart(workshop, doll, "MainMenu");
  // Clothes she does not wear go, but a hidden slot that has an id stays.
  std::erase_if(slots, [](const Slot& slot) { return !slot.shown && slot.id.empty(); });
  // She is never seen close up there, and the carousel cannot wait for large pictures.
  constexpr double kMenuDensity = 90;
  AddSkeleton(menu.entries, workshop.cache, "doll", *doll.rig, slots, kMenuDensity);
  return {std::move(menu), PackPart(workshop, doll, "SkinningCare"), std::move(dress_up)};
}

}  // namespace packer
