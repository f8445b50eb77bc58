#pragma once

#include "core/prelude.h"
#include "engine/draw/camera.h"
#include "engine/input/pointer_events.h"

namespace ribbon {

// Sends a drag on a carousel doll to the drag router, in world units.
class DragHandler : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData&) override { EndDrag(); }

 protected:
  void Awake() override { _camera = Camera::Main(); }
  // From here to its end, the drag is passed on.
  void BeginDrag(Vec3 pos);

  Ref<Camera> _camera;
  // Its z is the depth of the plane in which the drag moves.
  Vec3 ScreenPoint;
  Vec3 LastCursorPos;

 private:
  // No pointer event reaches a destroyed handler, and the router would wait for the end for ever.
  void OnDestroy() override { EndDrag(); }
  void EndDrag();
  Vec3 WorldPointOf(const PointerEventData& eventData) const;

  Vec3 _offset;
  bool _isPassingOn = false;
};

}  // namespace ribbon
