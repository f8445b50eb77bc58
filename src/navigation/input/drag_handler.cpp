/*
 * Turns pointer positions into world points and sends them over the event bus as a drag: a begin
 * with a position, steps with the change since the last point, and an end with the last point.
 */
#include "navigation/input/drag_handler.h"

#include "core/events/navigation_events.h"

namespace ribbon {

void DragHandler::OnBeginDrag(const PointerEventData& eventData) {
  // The router picks its mover here, so this has to come before the begin that the mover receives.
  EventBus::Send(&ISenderEventsDragHandlerEntity::GetMover);
  // Every position carries this offset, so only their differences mean anything.
  _offset = WorldPointOf(eventData);
  LastCursorPos = WorldPointOf(eventData) + _offset;
  BeginDrag(LastCursorPos);
}

void DragHandler::BeginDrag(Vec3 pos) {
  EventBus::Send(&ISenderEventsDragHandler::OnBeginDrag, pos);
  // Set only after the send has returned: if a receiver throws, the steps and the end of this drag
  // are dropped.
  _isPassingOn = true;
}

void DragHandler::OnDrag(const PointerEventData& eventData) {
  if (!_isPassingOn) return;
  const Vec3 pos = WorldPointOf(eventData) + _offset;
  // If the drag begins at x 3, the offset is 3 and the last position 6. A finger now at 5 gives 8,
  // so the step is 2.
  EventBus::Send(&ISenderEventsDragHandler::OnDrag, pos - LastCursorPos);
  LastCursorPos = pos;
}

void DragHandler::EndDrag() {
  // The flag is cleared before the send, so destroying the handler after a normal end sends no
  // second one.
  if (std::exchange(_isPassingOn, false)) EventBus::Send(&ISenderEventsDragHandler::OnEndDrag, LastCursorPos);
}

Vec3 DragHandler::WorldPointOf(const PointerEventData& eventData) const {
  return Vec3(_camera->ScreenToWorldPoint(eventData.position), ScreenPoint.z);
}

}  // namespace ribbon
