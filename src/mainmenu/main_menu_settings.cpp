/*
 * Reads the main menu's scene data into the settings, each value under its field name.
 */
#include "mainmenu/main_menu_settings.h"

#include "core/records/catalogue.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void MainMenuSettings::DeclareFields(Fields& fields) {
  // Needed only while reading: the names are copied out and the asset is let go. Without a
  // catalogue the list of shipped dolls stays as it was.
  std::shared_ptr<Catalogue> catalogue;
  fields("catalogue", catalogue);
  if (catalogue) dollsLoadedOnStart = catalogue->dolls;
  fields("loadedDoll", loadedDoll);
  fields("countSecondForSwipe", countSecondForSwipe);
  fields("parentDollsInInspector", parentDollsInInspector);
  fields("uiSettingsMainMenu", uiSettingsMainMenu);
  fields("positionsSettings", positionsSettings);
  fields("moveCoroutineControllerData", moveCoroutineControllerData);
  fields("loadingCircle", loadingCircle);
}

}  // namespace ribbon
