#pragma once

#include <functional>

#include "core/ui/custom_button.h"

namespace ribbon {

// A button whose action its window gives it.
class ActionButton : public CustomButton {
 public:
  void Init(std::function<void()> action) { _action = std::move(action); }

  void OnClick() override {
    if (!_action) throw NullReferenceError("the button has no action");
    // A copy, since the action may give the button another.
    std::function<void()>{_action}();
  }

 private:
  std::function<void()> _action;
};

}  // namespace ribbon
