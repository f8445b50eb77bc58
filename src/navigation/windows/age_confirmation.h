#pragma once

#include "core/types/age_status.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// Asks, once on each device, whether the player is older than 16.
class AgeConfirmation final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return true; }
  void Close() override;

  void OnAcceptBtnClick() { OnButtonClick(AgeStatus::More16); }
  void OnCloseBtnClick() { OnButtonClick(AgeStatus::Under16); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void OnButtonClick(AgeStatus ageStatus);

  Ref<ActionButton> acceptButton;
  Ref<ActionButton> noButton;
};

}  // namespace ribbon
