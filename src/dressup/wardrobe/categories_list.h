#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types/category.h"

namespace ribbon {

class CategoriesList {
 public:
  static constexpr auto Categories = [] {
    std::array<Category, static_cast<int>(Category::stikers) + 1> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Category>(i);
    return all;
  }();
  // What a word that names no category is filed under. It is not a member.
  static constexpr Category kNoMatch = static_cast<Category>(Categories.size());

  // "None" is no match either.
  static Category Named(std::string_view word);
  // The member's name, or its number.
  static std::string TextOf(Category category);
};

}  // namespace ribbon
