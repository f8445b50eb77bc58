#pragma once

#include "dressup/pages/middle_button.h"
#include "dressup/pages/page_arrows.h"

namespace ribbon {

// The scene's data for the category pages.
struct MiddleButtonsControllerData : IEntityDependedOnResolution {
  LeftRightButtonHandlerData leftRightButtonHandlerData;
  Ref<Node> parent;
  Prefab<MiddleButton> middleButton;
  int countMiddleButtons = 3;
  // The seconds of each slide.
  float timeSwitchingCategories = 2;

  // From the layout: the first button's x on a page of one, three or two, and the step to the next.
  float Scale = 1;
  float posXOne = 0;
  float PosXThree = 0;
  float PosXTwo = 0;
  float Offset = 0;

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
