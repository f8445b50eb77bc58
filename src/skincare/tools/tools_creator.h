#pragma once

#include "core/events/skincare_events.h"
#include "skincare/tools/slot_on_table.h"

namespace ribbon {

// Makes the slots and tools of a screen when it is first shown.
class ToolsCreator final : public IToolsCreator {
 public:
  void InitData(const std::vector<SetOfSlotOnTable>& sets, Ref<Node> parent,
                std::shared_ptr<SpriteAtlas> atlas) override;
  std::vector<Ref<SlotOnTable>> CreateTools(int index) override;

 private:
  std::vector<SetOfSlotOnTable> _setOfSlots;
  Ref<Node> _parent;
  std::shared_ptr<SpriteAtlas> _toolsSpriteAtlas;
};

}  // namespace ribbon
