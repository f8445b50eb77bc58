/*
 * Builds a slot's pair of tools from its templates and links them. CreateTools must run before
 * SetSprites, which reaches the in-hand tool through the table tool.
 */
#include "skincare/tools/slot_on_table.h"

#include "core/entities/entity_creator.h"
#include "engine/scene/scene_fields.h"
#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

void ToolOnTableAndActive::DeclareFields(Fields& fields) {
  fields("toolOnTable", toolOnTable);
  fields("toolActive", toolActive);
}

void SlotOnTable::CreateTools() {
  _toolOnTable = EntityCreator::CreateEntity(setOfTools.toolOnTable, &node());
  // The in-hand tool becomes a child of the return point, so local zero is its home. ToolsActive
  // relies on this when it snaps or flies back.
  _toolOnTable->SetToolActive(EntityCreator::CreateEntity(setOfTools.toolActive, pointToReturn));
  _toolOnTable->SetPointToReturn(pointToReturn);
}

void SlotOnTable::SetSprites(SpriteAtlas& atlas) {
  _toolOnTable->SetSprite(atlas);
  _toolOnTable->ToolActive()->SetSprite(atlas);
}

void SlotOnTable::DeclareFields(Fields& fields) {
  fields("setOfTools", setOfTools);
  fields("pointToReturn", pointToReturn);
}

void SerializableSlotsNames::DeclareFields(Fields& fields) { fields("namesSlots", namesSlots); }

void SetOfSlotOnTable::DeclareFields(Fields& fields) { fields("slots", slots); }

}  // namespace ribbon
