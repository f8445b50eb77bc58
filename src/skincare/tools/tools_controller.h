/*
 * Ties the tool parts into one object with a single lifetime. The controller makes slots through
 * the creator and keeps them in the list, while the mover works on whatever tool the selection
 * holds. Subscribing the controller subscribes all four parts.
 */
#pragma once

#include "skincare/tools/created_slots_list.h"
#include "skincare/tools/current_selected_tool.h"
#include "skincare/tools/tools_creator.h"
#include "skincare/tools/tools_mover.h"

namespace ribbon {

struct IToolsController : virtual IGlobalControllerSubscriber {
  // Lays out the first screen's tools.
  virtual void CreateObjects(const std::vector<SetOfSlotOnTable>& sets, std::shared_ptr<SpriteAtlas> atlas,
                             Ref<Node> parent) = 0;
  virtual void DestroyObjects() = 0;
};

// Owns everything that makes, moves and keeps the tools.
class ToolsController final : public IToolsController {
 public:
  ToolsController(ToolsMoverData moverData, CreatedSlotsListData listData)
      : _createdSlotsList(listData), _toolsMover(moverData, _currentSelectedTool) {}

  void CreateObjects(const std::vector<SetOfSlotOnTable>& sets, std::shared_ptr<SpriteAtlas> atlas,
                     Ref<Node> parent) override;
  void DestroyObjects() override;
  void SubscribeComponent() override;
  void UnsubscribeComponent() override;

 private:
  // A part left out of this list would be neither subscribed nor unsubscribed. The pointers lead
  // into this object and must not outlive it.
  std::vector<IGlobalSubscriber*> Parts() {
    return {&_toolsMover, &_toolsCreator, &_currentSelectedTool, &_createdSlotsList};
  }

  // Declared before _toolsMover, which keeps a reference to it: members are built in this order
  // and destroyed in reverse, so the reference stays valid for the mover's whole life.
  CurrentSelectedTool _currentSelectedTool;
  CreatedSlotsList _createdSlotsList;
  ToolsCreator _toolsCreator;
  ToolsMover _toolsMover;
};

}  // namespace ribbon
