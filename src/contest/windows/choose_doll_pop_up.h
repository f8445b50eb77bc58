#pragma once

#include "core/ui/loading_circle_rotation_ui.h"
#include "engine/draw/image.h"
#include "navigation/windows/action_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// On the photo screen, while dolls can be sent.
class SendDollButton final : public CustomButton {
  void OnClick() override;
};

// Shows the doll's contest picture, and sends it.
class ChooseDollPopUp final : public PopUp {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override { TakePicture().Forget(); }
  void Close() override;

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  Task<> TakePicture();
  Task<> Send();

  Ref<ActionButton> closeButton;
  Ref<ActionButton> sendButton;
  Ref<Image> dollImage;
  Ref<LoadingCircleRotationUI> loadingCircle;

  std::shared_ptr<Texture> _tex2D;
  // From a tap on send until the window closes: one that failed is not tried again from the same window.
  bool isSendClicked = false;
  // Counts the closes, so that an upload can tell that the player has moved on.
  int _closeCount = 0;
};

}  // namespace ribbon
