#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/ui/axis.h"

namespace engine {

// Scrolls a child within its node's rectangle, with inertia and a springy stop at each end. Give the node a
// `RectMask` to clip and a raycast-target `Image` to catch drags, and the content a `StackLayout`.
//
// Fields: content, axis (Horizontal), centerWhenShort (false).
class ScrollRect final : public Component, public IDragHandler {
 public:
  // 0 at the start (the left or the top), 1 at the end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  bool IsMoving() const;

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;
  void DeclareFields(Fields& fields) override;

 private:
  void LateUpdate() override;
  void Coast(float seconds);
  void Place();
  float Slack() const;
  float Range() const;
  float Along(Vec2 worldPoint) const;

  Ref<Node> _content;
  Axis _axis = Axis::Horizontal;
  bool _centerWhenShort = false;

  float _offset = 0;  // how far it is scrolled from the start
  float _previousOffset = 0;
  float _velocity = 0;
  float _grabOffset = 0;
  bool _isDragging = false;
};

}  // namespace engine
