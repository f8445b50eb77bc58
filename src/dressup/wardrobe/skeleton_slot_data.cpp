/*
 * Gives an item's slots their colours, and copies items so that recolouring one leaves the other
 * alone.
 */
#include "dressup/wardrobe/skeleton_slot_data.h"

#include "engine/base/log.h"

namespace ribbon {

// Copying the list copies only pointers to the colours, hence the new objects. The presets are not
// taken over.
SkeletonSlotData::SkeletonSlotData(const SkeletonSlotData& other)
    : Names(other.Names), SlotsList(other.SlotsList), CountColors(other.CountColors), _id(other._id) {
  for (SkeletonSlotWithColorData& entry : SlotsList) {
    if (entry.Color) entry.Color = std::make_shared<ColorInHVS>(*entry.Color);
  }
}

void SkeletonSlotData::AddDataToSkeletonSlotWithColor(Ref<Slot> slot, int numberColor) {
  SkeletonSlotWithColorData& entry = SlotsList.emplace_back(SkeletonSlotWithColorData{slot, numberColor});
  if (!_listColorsInHvs || numberColor < 1) return;
  // Zone 2 takes the preset at index 1. A zone past the last preset is logged, which needs a name
  // in Names already.
  if (numberColor > std::ssize(*_listColorsInHvs)) return Log(Names.at(0));
  entry.Color = std::make_shared<ColorInHVS>(_listColorsInHvs->at(numberColor - 1));
}

void SkeletonSlotData::ApplyColors() const {
  for (const SkeletonSlotWithColorData& entry : SlotsList) {
    if (entry.Color) entry.Slot->SetColor(entry.Color->GetColorInRGB());
  }
}

}  // namespace ribbon
