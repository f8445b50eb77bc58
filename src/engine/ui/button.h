#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/scene_fields.h"

namespace engine {

// Passes on the taps that a collider or raycast-target image at or beneath its node catches.
//
// Fields: onClick (an `Action`), interactable (true).
class Button final : public Component, public IPointerClickHandler {
 public:
  Signal<> clicked;

  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  void OnPointerClick(const PointerEventData& eventData) override {
    if (eventData.dragging || !_isInteractable) return;
    _onClick();
    clicked();
  }

  void DeclareFields(Fields& fields) override {
    fields("onClick", _onClick);
    fields("interactable", _isInteractable);
  }

 private:
  Action _onClick;
  bool _isInteractable = true;
};

}  // namespace engine
