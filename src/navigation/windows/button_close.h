/*
 * Passes its click to the one element it was given, which decides for itself how to close.
 */
#pragma once

#include "core/ui/custom_button.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

class ButtonClose : public CustomButton {
 public:
  void Init(Ref<IClosable> closableElement) { _closableElement = std::move(closableElement); }

  void OnClick() override {
    // Init must come before the first click.
    if (!_closableElement) throw NotImplementedError("ButtonClose not implement!");
    _closableElement->Close();
  }

 private:
  Ref<IClosable> _closableElement;
};

}  // namespace ribbon
