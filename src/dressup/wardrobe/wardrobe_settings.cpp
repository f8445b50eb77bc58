/*
 * Ties the wardrobe's settings to the keys of their saved data and looks up an item's preset
 * colours. Renaming a member is harmless to the data, but changing its key is not.
 */
#include "dressup/wardrobe/wardrobe_settings.h"

#include <fmt/core.h>
#include <algorithm>

#include "dressup/wardrobe/categories_list.h"
#include "engine/base/errors.h"

namespace ribbon {

// No presets is a normal answer in two cases: eyes and mouths, which need no entry at all, and an
// unlisted item of a listed category when its slot has no zone. With a zone, that item falls
// through to the throw, as does a category that is missing.
ListColorsInHVS ColorsForItems::GetPreviewColorsItem(Category category, int id, bool hasPaletteColors) const {
  if (category == Category::eye || category == Category::mouth) return std::nullopt;
  const auto listed =
      std::ranges::find(itemColorsList, category, &IndexWithHVSColorListByCategories::category);
  if (listed != itemColorsList.end()) {
    const auto item = std::ranges::find(listed->indexWithHvsColors, id, &IndexWithHVSColor::index);
    // The stored colours are converted one by one, so zone order is kept.
    if (item != listed->indexWithHvsColors.end())
      return std::vector<ColorInHVS>(item->colors.begin(), item->colors.end());
    if (!hasPaletteColors) return std::nullopt;
  }
  throw ArgumentError(fmt::format("GetPreviewColorsItem {0} {1}", CategoriesList::TextOf(category), id));
}

void IndexWithHVSColor::DeclareFields(Fields& fields) {
  fields("index", index);
  fields("colors", colors);
}

void IndexWithHVSColorListByCategories::DeclareFields(Fields& fields) {
  fields("category", category);
  fields("indexWithHvsColors", indexWithHvsColors);
}

void ColorsForItems::DeclareFields(Fields& fields) { fields("itemColorsList", itemColorsList); }

void CategoryForPlayAnimation::DeclareFields(Fields& fields) {
  fields("categoriesForHappyUpAnim", categoriesForHappyUpAnim);
  fields("categoriesForHappyAnim", categoriesForHappyAnim);
}

// DefaultBtn and chosenBtn are not declared, so loading does not fill them.
void CategoryWithButtons::DeclareFields(Fields& fields) {
  fields("category", category);
  fields("categoryString", categoryString);
  fields("isZoomed", isZoomed);
  fields("isNotRemovable", isNotRemovable);
  fields("onWhichScreen", onWhichScreen);
}

void DollItemCategories::DeclareFields(Fields& fields) {
  fields("countScreens", countScreens);
  fields("categories", categories);
}

void Underwear::DeclareFields(Fields& fields) { fields("categoryWithout", categoryWithout); }

void UnderwearTakeOffCategories::DeclareFields(Fields& fields) {
  fields("Bra", Bra);
  fields("UnderPants", UnderPants);
}

void СonflictingCategory::DeclareFields(Fields& fields) {
  fields("category", category);
  fields("conflictWith", conflictWith);
}

void СonflictingCategoryList::DeclareFields(Fields& fields) { fields("conflictsList", conflictsList); }

}  // namespace ribbon
