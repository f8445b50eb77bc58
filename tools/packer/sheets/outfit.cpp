/*
 * Keeps track of what a doll wears and turns it into the slots to show. An Outfit holds pointers
 * into the doll's categories, so the doll must outlive it unchanged.
 */
#include "packer/sheets/outfit.h"

#include <algorithm>

namespace packer {

Outfit StartingOutfit(const Doll& doll) {
  Outfit outfit;
  for (const Category& category : doll.categories) {
    const auto worn = std::ranges::find_if(category.items, &Item::worn);
    if (worn != category.items.end()) outfit[&category] = &*worn;
  }
  return outfit;
}

// Reads only the list of the category being put on, so a conflict works both ways only if both
// categories name each other.
void PutOn(Outfit& outfit, const Category& category, const Item& item) {
  const Json& conflicts = ListAt(category.rules, "conflictWith");
  std::erase_if(outfit,
                [&](const auto& worn) { return std::ranges::count(conflicts, Json(worn.first->name)) > 0; });
  outfit[&category] = &item;
}

Pose Wearing(const Doll& doll, const Outfit& outfit) {
  Pose pose{"", 0, {{"bra", true}, {"underpants", true}}};
  for (const Category& category : doll.categories) {
    const Item* worn = outfit.contains(&category) ? outfit.at(&category) : nullptr;
    for (const Item& item : category.items) {
      // Every slot of every item is set, worn or not, so nothing depends on the set-up pose.
      for (const Slot& slot : item.slots) pose.shown[slot.name] = &item == worn;
    }
    if (worn && category.rules.value("hidesBra", false)) pose.shown["bra"] = false;
    if (worn && category.rules.value("hidesUnderpants", false)) pose.shown["underpants"] = false;
  }
  return pose;
}

Outfit RandomOutfit(const Doll& doll, std::mt19937& random) {
  Outfit outfit = StartingOutfit(doll);
  for (int change = 0; change < 12; ++change) {
    // Takes two numbers per change from the caller's generator, so the next call gives another
    // outfit. No category may be empty.
    const Category& category = doll.categories[random() % doll.categories.size()];
    PutOn(outfit, category, category.items[random() % category.items.size()]);
  }
  return outfit;
}

}  // namespace packer
