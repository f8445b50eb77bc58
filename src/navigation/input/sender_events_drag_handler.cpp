/*
 * Routes one drag at a time to a mover. The mover is chosen first, by GetMover for the main menu
 * or by SetEntity for a slider or tool, and then receives the begin, the steps and the end. A flag
 * marks the running drag, and the summed steps give the point where an interrupted one ends.
 */
#include "navigation/input/sender_events_drag_handler.h"

#include "core/events/dressup_events.h"
#include "core/events/mainmenu_events.h"
#include "core/events/skincare_events.h"
#include "dressup/colors/slider.h"
#include "engine/base/log.h"
#include "skincare/tools/face_care_tool_on_table.h"

namespace ribbon {

void SenderEventsDragHandler::GetMover() {
  // Clears what an earlier tool or slider left behind, so that OnBeginDrag takes the position it
  // is given as the start.
  _movingEntity = nullptr;
  EventBus::RaiseEvent<ISenderEventsDragHandlerInMainMenu>(
      [this](IMover& mover) { _mover = mover.GetIMover(); });
}

// Narrows the entity to the type its mover takes, then gets from the mover both the object to move
// and the IMover for the drag. Throws when the entity has another type, or when no object comes
// back.
template <class Mover, class Entity>
Ref<EntityBehaviour> SenderEventsDragHandler::HandOver(const Ref<EntityBehaviour>& entity) {
  const Ref<Entity> grabbed = entity.As<Entity>();
  if (!grabbed) throw ArgumentError();
  Ref<EntityBehaviour> moving;
  EventBus::RaiseEvent<Mover>([&](Mover& mover) {
    moving = mover.SetEntity(grabbed);
    _mover = mover.GetIMover();
  });
  if (!moving) throw ArgumentError();
  return moving;
}

bool SenderEventsDragHandler::SetEntity(Ref<EntityBehaviour> entity, SceneNames sceneName,
                                        Ref<EntityBehaviour>& movingEntity) {
  // Cleared before anything can refuse or throw, so the caller is not left with the object of an
  // earlier drag.
  movingEntity = nullptr;
  if (_isDraggingNow) return false;
  switch (sceneName) {
    case SceneNames::DressUp: movingEntity = HandOver<ISliderMover, Slider>(entity); break;
    case SceneNames::SkinCare: movingEntity = HandOver<IToolsMover, FaceCareToolOnTable>(entity); break;
    default: throw ArgumentError();
  }
  _movingEntity = movingEntity;
  return true;
}

void SenderEventsDragHandler::OnBeginDrag(Vec3 pos) {
  // A tool or slider begins with a screen point, but moves and ends in the world.
  _lastPos = _movingEntity ? _movingEntity->node().Position() : pos;
  _mover->OnBeginDrag(pos);
  // Reached only if the mover's begin did not throw; otherwise the steps and the end are ignored.
  _isDraggingNow = true;
}

void SenderEventsDragHandler::OnDrag(Vec3 deviation) {
  if (!_isDraggingNow) return;
  // From x 2, steps of 3 and -1 lead to 4, and an interruption would end the drag there.
  _lastPos += deviation;
  _mover->OnDrag(deviation);
}

void SenderEventsDragHandler::OnEndDrag(Vec3 pos) {
  if (std::exchange(_isDraggingNow, false) && _mover) _mover->OnEndDrag(pos);
}

void SenderEventsDragHandler::InterruptDrag() {
  // This clears the running flag, so when the finger is really lifted later, that end does
  // nothing.
  RunLogged([this] { OnEndDrag(_lastPos); });
}

}  // namespace ribbon
