#pragma once

#include "contest/windows/sliding_panel.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// The contest's rules.
class ContestInfo final : public PopUp, public SlidingPanel {
 public:
  bool IsDestroyOnClose() const override { return false; }
  // The panel is at rest for this frame, so its curve should begin there too.
  void Show() override;
  void Close() override { SlideOut(&node()); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  Ref<ActionButton> closeBtn;
};

}  // namespace ribbon
