/*
 * Starts a drag on behalf of the tool or slider on its own node: the router names the object to
 * move, the drag begins from that object's position, and the base class handles the steps and the
 * end.
 */
#include "navigation/input/drag_handler_required_entity.h"

#include "core/events/navigation_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void DragHandlerRequiredEntity::Awake() {
  _entityBehaviourRiserEventOnStart = node().GetComponent<EntityBehaviour>();
}

void DragHandlerRequiredEntity::Start() {
  // Awake is overridden without calling the base, so the camera is set here, from the scene named
  // in the field, and not from the main camera.
  _camera = EventBus::Query(&ISceneController::GetCamera, sceneName);
}

void DragHandlerRequiredEntity::OnBeginDrag(const PointerEventData&) {
  if (!_camera) throw NullReferenceError("OnBeginDrag, DragHandlerRequiredEntity");
  const bool isAccepted = EventBus::Query(&ISenderEventsDragHandlerEntity::SetEntity,
                                          _entityBehaviourRiserEventOnStart, sceneName, _movingEntity);
  if (!isAccepted) return;
  if (!_movingEntity) throw ArgumentError();

  const Vec3 start = _movingEntity->node().Position();
  // The object's own z becomes the depth of the points computed for the later steps.
  ScreenPoint = Vec3(_camera->WorldToScreenPoint(Vec2(start)), start.z);
  BeginDrag(ScreenPoint);
  // The base's offset stays zero on this path, so the first step closes the gap: an object at x 2
  // and a finger at 5 give a step of 3.
  LastCursorPos = _movingEntity->node().Position();
}

void DragHandlerRequiredEntity::DeclareFields(Fields& fields) { fields("sceneName", sceneName); }

}  // namespace ribbon
