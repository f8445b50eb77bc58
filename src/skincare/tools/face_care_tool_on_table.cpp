/*
 * Answers taps and drags on the tools that lie on the table. A tap makes the twin hop, and a drag
 * announces the kind of blemish that the tool treats. A vanishing tool also hides its picture
 * while the twin is out.
 */
#include "skincare/tools/face_care_tool_on_table.h"

#include "core/events/skincare_events.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

void FaceCareToolOnTable::OnPointerClick(const PointerEventData& eventData) {
  if (!eventData.dragging && !_toolActive->IsMovingToPlace()) OnClick().Forget();
}

void FaceCareToolOnTable::OnBeginDrag() { EventBus::Send(&ISomethingBadOnFaceList::SetAgainst, Against); }

void FaceCareToolOnTable::DeclareFields(Fields& fields) {
  fields("toolOnTableRenderer", toolOnTableRenderer);
}

Task<> FaceCareToolOnTable::OnClick() { return _toolActive->Bounce(); }

void ToolVanishingOnDrag::OnBeginDrag() {
  FaceCareToolOnTable::OnBeginDrag();
  HideAfterBounce().Forget();
}

void ToolVanishingOnDrag::OnEndDrag() {
  if (!ToolActive()->IsDraggedNow()) toolOnTableRenderer->SetEnabled(true);
}

Task<> ToolVanishingOnDrag::OnClick() {
  if (_isBounceNow) co_return;
  // Declared before the guard that shows the picture, so it is released after it: the picture is
  // back before a waiting HideAfterBounce can hide it.
  const auto bouncing = HoldFlag(*this, _isBounceNow);
  // Back on the table, however the hop ends.
  const auto shown = OnScopeExit(*this, [this] { toolOnTableRenderer->SetEnabled(true); });
  toolOnTableRenderer->SetEnabled(false);
  co_await ToolActive()->Bounce();
}

Task<> ToolVanishingOnDrag::HideAfterBounce() {
  // The end of a hop shows the picture and would undo an earlier hiding. The twin may be back by
  // then, hence the check that follows.
  co_await While([this] { return _isBounceNow; });
  if (ToolActive()->IsOut()) toolOnTableRenderer->SetEnabled(false);
}

}  // namespace ribbon
