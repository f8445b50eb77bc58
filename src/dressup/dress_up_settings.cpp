/*
 * Ties the members of the dress-up settings to the names they have in the scene, among them the
 * nested data of the thumbnail, slider and category button controllers.
 */
#include "dressup/dress_up_settings.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void DressUpSettings::DeclareFields(Fields& fields) {
  fields("backgroundImage", backgroundImage);
  fields("backGroundAnim", backGroundAnim);
  fields("parentForDoll", parentForDoll);
  fields("panelListData", panelListData);
  fields("slidersControllerData", slidersControllerData);
  fields("middleButtonsControllerData", middleButtonsControllerData);
  fields("countCategoriesButtonsInDefaultSprite", countCategoriesButtonsInDefaultSprite);
}

}  // namespace ribbon
