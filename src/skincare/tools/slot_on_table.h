#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/scene/template.h"

namespace ribbon {

// One tool's place on the skin-care table.
class SlotOnTable : public EntityBehaviour {};

// The names of one screen's tool slots, in their order on the table.
struct SerializableSlotsNames {
  std::vector<std::string> namesSlots;
};

// The templates of one screen's tool slots.
struct SetOfSlotOnTable {
  std::vector<Prefab<SlotOnTable>> slots;
};

}  // namespace ribbon
