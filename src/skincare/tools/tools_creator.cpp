/*
 * Keeps one doll's templates, parent and atlas, and builds a screen's slots from them on request.
 * InitData must come before CreateTools.
 */
#include "skincare/tools/tools_creator.h"

#include "core/entities/entity_creator.h"

namespace ribbon {

void ToolsCreator::InitData(const std::vector<SetOfSlotOnTable>& sets, Ref<Node> parent,
                            std::shared_ptr<SpriteAtlas> atlas) {
  _setOfSlots = sets;
  _parent = std::move(parent);
  _toolsSpriteAtlas = std::move(atlas);
}

std::vector<Ref<SlotOnTable>> ToolsCreator::CreateTools(int index) {
  // Checked before anything is created, so this failure leaves nothing to clean up.
  if (!_toolsSpriteAtlas) throw NullReferenceError("the doll has no atlas for her tools");
  // An index outside the sets makes at() throw, also before any slot exists.
  const auto slots = EntityCreator::CreateEntities(_setOfSlots.at(index).slots, _parent);
  try {
    for (const Ref<SlotOnTable>& slot : slots) {
      slot->CreateTools();
      slot->SetSprites(*_toolsSpriteAtlas);
    }
  } catch (...) {
    // Nobody else knows of them, so they would lie on the table for good.
    for (const Ref<SlotOnTable>& slot : slots) slot->node().Destroy();
    // One failed slot undoes the whole screen, including slots already finished, and the caller
    // still gets the error.
    throw;
  }
  return slots;
}

}  // namespace ribbon
