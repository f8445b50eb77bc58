/*
 * Registers the scene's skin-care data by name. The fields maskSprite and pixelsPerUnit are left
 * out, because SkinCareController copies them from the current doll at each opening.
 */
#include "skincare/skin_care_settings.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void SkinCareSettings::DeclareFields(Fields& fields) {
  fields("parentForDoll", parentForDoll);
  fields("parentForTools", parentForTools);
  fields("slotsOnTable", slotsOnTable);
  fields("toolsMoverData", toolsMoverData);
  fields("currentToolsOnTableListData", currentToolsOnTableListData);
  fields("acneCreatorData", acneCreatorData);
  fields("dirtCreatorData", dirtCreatorData);
  fields("badCircleCreatorData", badCircleCreatorData);
  fields("maskCreatorData", maskCreatorData);
  fields("eyebrowHairsCreatorData", eyebrowHairsCreatorData);
}

}  // namespace ribbon
