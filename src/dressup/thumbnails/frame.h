#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/input/pointer_events.h"

namespace ribbon {

// A tappable cell of the thumbnail list.
class Frame : public EntityBehaviour, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& eventData) override {
    if (!eventData.dragging) OnClick();
  }

  virtual void OnClick() = 0;
};

}  // namespace ribbon
