#pragma once

#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// The notice of the first start, which waits until it is accepted.
class PrivacyPolicy final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return true; }
  void Close() override;

  void OnAcceptClick();

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  Ref<ActionButton> actionButton;
};

}  // namespace ribbon
