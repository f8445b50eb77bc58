#pragma once

#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// A notice that stands while downloads fail. They are repeated anyway, so its button only reassures.
class FailConnectionPopUp final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override;
  void Close() override;

  void OnRetryClick() {}

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  Ref<ActionButton> actionButton;
};

// A retry button that needs no window: it gives the sound and the press, and nothing more.
class RetryButton final : public CustomButton {
  void OnClick() override {}
};

}  // namespace ribbon
