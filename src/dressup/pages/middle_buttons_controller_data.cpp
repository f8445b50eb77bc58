/*
 * Takes the row's scale, starting positions and step from the layout for the current screen.
 */
#include "dressup/pages/middle_buttons_controller_data.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void MiddleButtonsControllerData::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().dressUpSettings.middleButtonsSettings;
  Scale = layout.scale;
  posXOne = layout.startPosWhenOne;
  PosXTwo = layout.startPosWhenTwo;
  PosXThree = layout.startPosWhenThree;
  Offset = layout.offset;
}

// The scale and positions aren't declared here, because `GetRequiredPosSettings` overwrites them
// from the layout; only what the scene decides is named.
void MiddleButtonsControllerData::DeclareFields(Fields& fields) {
  fields("leftRightButtonHandlerData", leftRightButtonHandlerData);
  fields("parent", parent);
  fields("middleButton", middleButton);
  fields("countMiddleButtons", countMiddleButtons);
  fields("timeSwitchingCategories", timeSwitchingCategories);
}

}  // namespace ribbon
