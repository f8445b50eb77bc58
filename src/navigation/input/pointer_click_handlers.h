#pragma once

#include <limits>

#include "core/prelude.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace ribbon {

struct IDollInMainMenu;

// A tap beside the dolls brings a moving carousel to rest on the centred one.
class PointerClickHandler final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& eventData) override;
};

// A tap on a doll of the carousel, or on a placeholder, brings her to the centre; there it opens her.
class PointerClickHandlerWithDoll final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void Awake() override;
  Task<> LockAfterPick();

  Ref<IDollInMainMenu> _doll;
  double _lastClickTime = -std::numeric_limits<double>::infinity();
  // She has just been picked.
  bool _isMainDoll = false;
};

}  // namespace ribbon
