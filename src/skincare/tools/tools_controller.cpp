/*
 * Creates and removes the first screen's tools, and subscribes the parts that handle them.
 * CreateObjects hands the creator its templates, then passes the finished slots to the list.
 */
#include "skincare/tools/tools_controller.h"

namespace ribbon {

void ToolsController::CreateObjects(const std::vector<SetOfSlotOnTable>& sets,
                                    std::shared_ptr<SpriteAtlas> atlas, Ref<Node> parent) {
  _toolsCreator.InitData(sets, std::move(parent), std::move(atlas));
  // Made before the list is touched, so a failure here leaves the list as it was.
  const std::vector<Ref<SlotOnTable>> slots = _toolsCreator.CreateTools(0);
  _createdSlotsList.OnMainMenuClick();
  _createdSlotsList.AddSlots(slots);
}

void ToolsController::DestroyObjects() {
  _createdSlotsList.RemoveSlots();
  // Lets go of the doll's templates and pictures.
  _toolsCreator.InitData({}, nullptr, nullptr);
}

void ToolsController::SubscribeComponent() {
  for (IGlobalSubscriber* part : Parts()) part->Subscribe();
}

void ToolsController::UnsubscribeComponent() {
  for (IGlobalSubscriber* part : Parts()) part->Unsubscribe();
}

}  // namespace ribbon
