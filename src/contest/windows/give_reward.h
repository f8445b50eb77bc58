#pragma once

#include "contest/windows/sliding_panel.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

class PetInUI;

// Hands over last week's prize pet. Either of its buttons claims her.
class GiveReward final : public PopUp, public SlidingPanel {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override { SlideIn(node()); }
  void Close() override;
  void OnGetRewardButtonClick();

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override { StartRoutine(ShowPet()); }
  Task<> ShowPet();

  Ref<ActionButton> closeButton;
  Ref<ActionButton> GetRewardButton;
  Ref<Node> parentForPet;
  Ref<PetInUI> _petInUI;
};

}  // namespace ribbon
