/*
 * Turns words into categories and back; a failed lookup is first folded into None, so one test
 * sends it and the word "None" to kNoMatch.
 */
#include "dressup/wardrobe/categories_list.h"

#include "engine/base/enum_names.h"

namespace ribbon {

Category CategoriesList::Named(std::string_view word) {
  const Category category = engine::EnumFromName<Category>(word).value_or(Category::None);
  return category == Category::None ? kNoMatch : category;
}

std::string CategoriesList::TextOf(Category category) {
  const std::string_view name = engine::EnumName(category);
  return name.empty() ? std::to_string(static_cast<int>(category)) : std::string(name);
}

}  // namespace ribbon
