/*
 * Splits slot names as the game does, and builds item names that come through that split whole.
 */
#include "packer/content/slot_names.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace packer {
namespace {

std::vector<std::string> Split(const std::string& name) {
  std::vector<std::string> parts;
  // Runs of separators count as one and leave no empty parts: "dress_f2" gives "dress" and "2".
  for (size_t end = 0, start; (start = name.find_first_not_of("_f", end)) != std::string::npos;) {
    end = name.find_first_of("_f", start);
    parts.push_back(name.substr(start, end - start));
  }
  return parts;
}

}  // namespace

bool IsCategory(const std::string& word) {
  // None of these words contains an "f", at which Split would cut it in two.
  static const std::set<std::string> kCategories = {
      "hair",     "hair2",    "eye",       "dress",    "socks",      "shoes", "top",     "skirt",  "shorts",
      "pants",    "glasses",  "hairband",  "tail",     "animalears", "hat",   "mermaid", "helmet", "jewelry",
      "mouth",    "wings",    "elvenears", "jumpsuit", "crown",      "veil",  "bouquet", "gloves", "bag",
      "bracelet", "earrings", "negligee",  "tattoo",   "tailband",   "bust",  "glow",    "neckl",  "stikers"};
  return kCategories.contains(word);
}

bool IsOutsideWardrobe(const std::string& slot) {
  const std::vector<std::string> parts = Split(slot);
  return parts.size() < 2 || parts[0] == "skin" || parts[0] == "sleep";
}

std::string ItemSlotName(const std::string& category, int number, size_t piece, int zone) {
  // There is no "f", for the same reason, which leaves 25 letters. Later pieces repeat theirs:
  // piece 5 is "g", 25 is "aa" and 26 is "bb".
  constexpr std::string_view kLetters = "abcdeghijklmnopqrstuvwxyz";
  const std::string letters(piece / kLetters.size() + 1, kLetters[piece % kLetters.size()]);
  const std::string name = fmt::format("{}_{}_{}", category, number, letters);
  return zone > 0 ? fmt::format("{}_{}", name, zone) : name;
}

}  // namespace packer
