#pragma once

#include "engine/base/math.h"

// A component gets pointer events by implementing these. An event goes to the node that was hit or, failing
// that, to its nearest ancestor with an enabled handler.
namespace engine {

struct PointerEventData {
  Vec2 position;  // screen pixels from the bottom left
  Vec2 worldPosition;
  Vec2 worldPressPosition;
  bool dragging = false;
};

class IPointerClickHandler {
 public:
  // Pressed and released on the same handler. It also comes at the end of a drag, with `dragging` set.
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
  // Follows every begin, unless the handler has been destroyed.
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

}  // namespace engine
