/*
 * A main menu button that takes its position and scale from the layout when it starts, and can be
 * told to do so again.
 */
#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"

namespace ribbon {

// Opens the settings window.
class SettingsButtonFullVersionButton : public CustomButton, public IEntityDependedOnResolution {
 public:
  void OnClick() override;
  void GetRequiredPosSettings() override;

 protected:
  void Start() override { GetRequiredPosSettings(); }
};

}  // namespace ribbon
