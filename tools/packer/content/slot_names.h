#pragma once

#include <string>

// The game reads a doll's wardrobe from the names of her slots, which it splits at "_" and at every "f".

namespace packer {

// Whether the game knows this word as a category.
bool IsCategory(const std::string& word);

// Whether the game passes over a slot of this name when it reads the wardrobe.
bool IsOutsideWardrobe(const std::string& slot);

// "dress_2_a_1" for the first piece of dress 2 if that is in zone 1, and "dress_2_a" if it is in none.
std::string ItemSlotName(const std::string& category, int number, size_t piece, int zone);

}  // namespace packer
