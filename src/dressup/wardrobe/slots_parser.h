#pragma once

#include "core/events/dressup_events.h"
#include "dressup/wardrobe/skeleton_slot_data.h"

namespace ribbon {

using WornItems = std::map<Category, std::shared_ptr<SkeletonSlotData>>;

// Some skeletons have this in front of their slots' names.
inline constexpr std::string_view kBodyPrefix = "body/";

// Reads a wardrobe from the names of a skeleton's slots. A name is cut at every "_" and at every letter "f":
// "top_2_sleeve_1" is a slot of top number 2, in colour zone 1. Only a name of four pieces has a zone.
class SkeletonAnimToSlotsListsParser {
 public:
  // `activeAttachment` receives copies of the items that are showing.
  static WardrobeCatalogue Parse(const Skeleton& skeleton, const ColorsForItems& colorsForItems,
                                 WornItems& activeAttachment);
  // A pet is one item, of the slots whose names end in "f" and a zone.
  static std::shared_ptr<SkeletonSlotData> ParseForPet(const Skeleton& skeleton,
                                                       const std::vector<Color>& colors);

 private:
  // The word may end in a side letter, "l" or "r".
  static Category GetOptionSlotAndSide(std::string_view word);
  static void AddToDictionary(WardrobeCatalogue& catalogue, const ColorsForItems& colors,
                              const Ref<Slot>& slot);
  static void AddActiveAttachment(WornItems& worn, Category category, const SkeletonSlotData& item);
};

}  // namespace ribbon
