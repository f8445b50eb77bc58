/*
 * Turns drag events into calls on the picked tool and messages to the hit finder. SetEntity
 * records the table tool and its in-hand twin, and the later calls work on that pair.
 */
#include "skincare/tools/tools_mover.h"

#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

Ref<EntityBehaviour> ToolsMover::SetEntity(Ref<FaceCareToolOnTable> toolOnTable) {
  const Ref<ToolsActive> tool = toolOnTable->ToolActive();
  _currentTool.SetLastPickedToolOnTable(toolOnTable);
  _currentTool.SetLastToolDragging(tool);
  tool->OnSetEntity();
  return tool;
}

void ToolsMover::OnBeginDrag(Vec3) {
  _currentTool.LastToolDragging()->OnBeginDrag();
  _currentTool.LastPickedToolOnTable()->OnBeginDrag();
}

void ToolsMover::OnDrag(Vec3 movement) {
  const Ref<ToolsActive> tool = _currentTool.LastToolDragging();
  tool->MoveTo(Vec2(movement));
  // The contact point is sent, not the tool's centre: a tool at (1, 2) with offset (0, -1) reports
  // (1, 1).
  EventBus::Send(&IFounderBadEntity::OnDrag, Vec2(tool->node().Position()) + tool->OffsetForPoint);
}

void ToolsMover::OnEndDrag(Vec3 pos) {
  // A drag is also ended when its tool has been destroyed.
  if (const Ref<ToolsActive> tool = _currentTool.LastToolDragging()) {
    tool->OnEndDrag(_data, _currentTool.LastPickedToolOnTable());
  }
  // Sent after the tool's own OnEndDrag, because patches and cucumbers ignore a hit until that
  // call has marked their drag as over.
  EventBus::Send(&IFounderBadEntity::OnEndDrag, Vec2(pos));
}

}  // namespace ribbon
