#pragma once

#include "core/collections/quick_sort.h"
#include "dressup/wardrobe/wardrobe_settings.h"
#include "engine/skeleton/skeleton.h"

namespace ribbon {

// One skeleton slot of an item.
struct SkeletonSlotWithColorData {
  Ref<engine::Slot> Slot;
  // Its colour zone, from 1; 0 for a slot that is never recoloured.
  int NumberColor = 0;
  // Shared with the palette, which is how a worn item keeps its new colour.
  std::shared_ptr<ColorInHVS> Color;
};

// One wearable item, or a pet: a group of skeleton slots.
struct SkeletonSlotData : IItemHaveID {
  // Without the "body/" prefix.
  std::vector<std::string> Names;
  std::vector<SkeletonSlotWithColorData> SlotsList;
  // The number of its colour zones.
  int CountColors = 0;

  SkeletonSlotData(int id, int countColors, ListColorsInHVS presets)
      : CountColors(countColors), _id(id), _listColorsInHvs(std::move(presets)) {}
  // For wearing: the copy has colours of its own, so the catalogue keeps its presets.
  SkeletonSlotData(const SkeletonSlotData& other);

  // Unique within its category.
  int ID() const override { return _id; }
  void AddDataToSkeletonSlotWithColor(Ref<Slot> slot, int numberColor);
  void RemoveColorsListAfterInitialize() { _listColorsInHvs.reset(); }
  // Gives each slot that has a colour that colour.
  void ApplyColors() const;

 protected:
  int _id;

 private:
  ListColorsInHVS _listColorsInHvs;
};

}  // namespace ribbon
