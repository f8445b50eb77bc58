#pragma once

#include "core/events/navigation_events.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// Asks whether to leave the photo screen without a photo. Closed, it is parked and still answers the bus.
class StartOverPopUp final : public Subscribed<PopUp>, public IStartOverPopUp {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override;
  void Close() override;

  bool IsOnScreen() const { return _isOnScreen; }
  Task<> IsAlreadyOnScreen() override;
  bool IsGoToMainMenu() const override { return _isGoToMainMenu; }

  void OnAcceptBtnClick() { Answer(true); }
  void OnCloseBtnClick() { Answer(false); }
  // A tap on the dimmed background.
  void OnSquareClick() { Answer(false); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void Answer(bool isGoToMainMenu);

  bool _isGoToMainMenu = false;
  bool _isOnScreen = false;
  Ref<ActionButton> acceptButton;
  Ref<ActionButton> noButton;
  Ref<ActionButton> closeButton;
};

}  // namespace ribbon
