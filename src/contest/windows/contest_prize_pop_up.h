#pragma once

#include "engine/scene/scene_fields.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// Opened by a tap on a locked pet. Its `PetInCloudPanel` shows this week's prize.
class ContestPrizePopUp final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override { node().SetActive(true); }
  void Close() override { node().SetActive(false); }

  void DeclareFields(Fields& fields) override {
    PopUp::DeclareFields(fields);
    fields("closeButton", closeButton);
    fields("okButton", okButton);
  }

 private:
  void Awake() override {
    for (const Ref<ActionButton>& button : {closeButton, okButton}) button->Init([this] { Close(); });
  }

  Ref<ActionButton> closeButton;
  Ref<ActionButton> okButton;
};

}  // namespace ribbon
