#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/template.h"

namespace ribbon {

class FaceCareToolOnTable;
class ToolsActive;

// The templates of a tool's two shapes.
struct ToolOnTableAndActive {
  Prefab<FaceCareToolOnTable> toolOnTable;
  Prefab<ToolsActive> toolActive;

  void DeclareFields(Fields& fields);
};

// One tool's place on the skin-care table.
class SlotOnTable : public EntityBehaviour {
 public:
  // Makes the table tool and its in-hand twin.
  void CreateTools();
  const Ref<FaceCareToolOnTable>& ToolOnTable() const { return _toolOnTable; }

  virtual void SetSprites(SpriteAtlas& atlas);
  void DeclareFields(Fields& fields) override;

 private:
  ToolOnTableAndActive setOfTools;
  // Where the in-hand tool rests.
  Ref<Node> pointToReturn;
  Ref<FaceCareToolOnTable> _toolOnTable;
};

// The names of one screen's tool slots, in their order on the table.
struct SerializableSlotsNames {
  std::vector<std::string> namesSlots;

  void DeclareFields(Fields& fields);
};

// The templates of one screen's tool slots.
struct SetOfSlotOnTable {
  std::vector<Prefab<SlotOnTable>> slots;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
