/*
 * Builds the wardrobe from slot names and picks out what is showing. Parse first files the slots
 * under category and item number, creating an item when its first slot is met. Only then does it
 * drop the presets, copy the showing items and sort each category. A pet skips the catalogue and
 * becomes a single item.
 */
#include "dressup/wardrobe/slots_parser.h"

#include <algorithm>

#include "core/utility/parser_string_to_number.h"
#include "dressup/wardrobe/categories_list.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace ribbon {

namespace {

constexpr std::string_view kSeparators = "_f";

}  // namespace

WardrobeCatalogue SkeletonAnimToSlotsListsParser::Parse(const Skeleton& skeleton,
                                                        const ColorsForItems& colorsForItems,
                                                        WornItems& activeAttachment) {
  activeAttachment.clear();
  WardrobeCatalogue catalogue;
  for (const Ref<Slot>& slot : skeleton.Slots()) AddToDictionary(catalogue, colorsForItems, slot);
  for (auto& [category, items] : catalogue) {
    for (const auto& item : items) {
      // Slots take their colours from the presets as they are added, so the presets must last
      // until the whole skeleton has been read.
      item->RemoveColorsListAfterInitialize();
      if (std::ranges::any_of(item->SlotsList,
                              [](const auto& entry) { return entry.Slot->HasAttachment(); })) {
        AddActiveAttachment(activeAttachment, category, *item);
      }
    }
    QuickSort::Sort(items);
  }
  return catalogue;
}

std::shared_ptr<SkeletonSlotData> SkeletonAnimToSlotsListsParser::ParseForPet(
    const Skeleton& skeleton, const std::vector<Color>& colors) {
  auto pet = std::make_shared<SkeletonSlotData>(0, static_cast<int>(colors.size()),
                                                std::vector<ColorInHVS>(colors.begin(), colors.end()));
  for (const Ref<Slot>& slot : skeleton.Slots()) {
    const std::string& name = slot->Name();
    // The last character alone is the zone: "ear_f2" has "f" before it and gives zone 2, while a
    // name without "f" there is passed over.
    if (name.size() < 2 || name[name.size() - 2] != 'f') continue;
    const std::optional<int> zone = ParseInt(name.substr(name.size() - 1));
    if (!zone) throw FormatError("the pet's slot " + name + " does not end in a zone");
    pet->Names.push_back(name);
    pet->AddDataToSkeletonSlotWithColor(slot, *zone);
  }
  return pet;
}

// kNoMatch is above the listed categories, so the smaller result is the one that matched: "eyel"
// is no category but "eye" is, and eye wins. When both match, the lower number is taken.
Category SkeletonAnimToSlotsListsParser::GetOptionSlotAndSide(std::string_view word) {
  const bool mayHaveSide = word.ends_with('l') || word.ends_with('r');
  const Category whole = CategoriesList::Named(word);
  return mayHaveSide ? std::min(whole, CategoriesList::Named(word.substr(0, word.size() - 1))) : whole;
}

void SkeletonAnimToSlotsListsParser::AddToDictionary(WardrobeCatalogue& catalogue,
                                                     const ColorsForItems& colors, const Ref<Slot>& slot) {
  const std::string name = ReplaceAll(slot->Name(), kBodyPrefix, "");
  const std::vector<std::string> pieces = Split(name, kSeparators);
  // Two pieces are the least that can hold a category and a number.
  if (pieces.size() < 2 || pieces[0] == "skin" || pieces[0] == "sleep") return;
  const Category category = GetOptionSlotAndSide(pieces[0]);
  const int id = ParserStringToNumber::TryParseToNumber(pieces[1], name);
  const bool hasPaletteColors = pieces.size() == 4;
  const int zone = hasPaletteColors ? ParserStringToNumber::TryParseToNumber(pieces[3], name) : 0;

  auto& items = catalogue[category];
  auto found = std::ranges::find(items, id, &SkeletonSlotData::ID);
  if (found == items.end()) {
    // Inserting may move the vector's storage, so found takes the new iterator. Presets are asked
    // for only here, at the item's first slot.
    found = items.insert(found, std::make_shared<SkeletonSlotData>(
                                    id, zone, colors.GetPreviewColorsItem(category, id, hasPaletteColors)));
  }
  SkeletonSlotData& item = **found;
  item.Names.push_back(name);
  item.AddDataToSkeletonSlotWithColor(slot, zone);
  // The highest zone met so far: slots in zones 1, 3 and 2 leave 3.
  item.CountColors = std::max(item.CountColors, zone);
}

void SkeletonAnimToSlotsListsParser::AddActiveAttachment(WornItems& worn, Category category,
                                                         const SkeletonSlotData& item) {
  // The first showing item stays worn. Parse calls this before sorting, so that is the first in
  // the skeleton's order.
  if (worn.contains(category)) return Log("Multiple attacments in category" + worn.at(category)->Names.at(0));
  worn.emplace(category, std::make_shared<SkeletonSlotData>(item));
}

}  // namespace ribbon
