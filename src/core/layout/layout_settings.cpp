/*
 * Ties the numbers of each layout record to the keys that they have in the assets. Each
 * DeclareFields passes a key together with the member itself, so that a value found under the key
 * lands in the member. The keys are part of the data format: renaming one here without changing
 * the assets cuts its number off, and that includes odd spellings such as "screenWight".
 */
#include "core/layout/layout_settings.h"

#include "engine/data/fields.h"

namespace ribbon {

namespace ScriptableSettings {

void GlobalSettings::DeclareFields(Fields& fields) {
  fields("prevNextButtonPos", prevNextButtonPos);
  fields("prevNextButtonScale", prevNextButtonScale);
  fields("offsetBetweenNextPrevButton", offsetBetweenNextPrevButton);
  fields("backGroundAnimXSize", backGroundAnimXSize);
  fields("homeBtnPos", homeBtnPos);
  fields("homeBtnScale", homeBtnScale);
}

void MainMenuSettings::DeclareFields(Fields& fields) {
  fields("distanceBetweenDollsX", distanceBetweenDollsX);
  fields("normalScale", normalScale);
  fields("maxScale", maxScale);
  // As the width given to IsOnOrNearScreen, the default 11 reaches 11 / 2 + 2 = 7.5 units to
  // either side of the centre.
  fields("screenWight", screenWight);
  fields("offsetNameText", offsetNameText);
  fields("settings", settings);
  // Starts at 0 in the header, unlike normalScale, so whatever is scaled by it has no size until a
  // layout gives a number.
  fields("settingsScale", settingsScale);
  fields("fashionWeekend", fashionWeekend);
  fields("fashionWeekendScale", fashionWeekendScale);
  fields("dollScaleInVotePanel", dollScaleInVotePanel);
}

void SkinCareSettings::DeclareFields(Fields& fields) {
  fields("tweezerPosOnDrag", tweezerPosOnDrag);
  fields("brushPosOnDrag", brushPosOnDrag);
  fields("angleWhenDrag", angleWhenDrag);
  fields("posPointOffset", posPointOffset);
  fields("showerPosWhenDrag", showerPosWhenDrag);
  fields("timeCreateNewDrop", timeCreateNewDrop);
  fields("angleWaterDrop", angleWaterDrop);
}

void MiddleButtonsSettings::DeclareFields(Fields& fields) {
  fields("startPosWhenThree", startPosWhenThree);
  fields("startPosWhenTwo", startPosWhenTwo);
  fields("startPosWhenOne", startPosWhenOne);
  fields("offset", offset);
  fields("offsetForNextPrevBtn", offsetForNextPrevBtn);
  fields("scale", scale);
}

void DressUpSettings::DeclareFields(Fields& fields) {
  // A record within the record: its own DeclareFields names the keys found under this one.
  fields("middleButtonsSettings", middleButtonsSettings);
  fields("middleButtonSize", middleButtonSize);
  fields("parentForPreviewFramePrefabWightHeight", parentForPreviewFramePrefabWightHeight);
  fields("previewFramePrefabScale", previewFramePrefabScale);
  fields("showPointPosOffset", showPointPosOffset);
  fields("dollColliderSize", dollColliderSize);
  fields("dollColliderOffset", dollColliderOffset);
  fields("petParentPos", petParentPos);
  fields("petParentScale", petParentScale);
  // A factor, as is dollFit: 1 leaves the size alone and 0.8 shrinks it to 80 percent.
  fields("zoomFit", zoomFit);
  fields("dollFit", dollFit);
}

void ScreenShotSettings::DeclareFields(Fields& fields) {
  fields("backgroundButtonPos", backgroundButtonPos);
  fields("backGroundScale", backGroundScale);
  fields("takePhoto", takePhoto);
  fields("takePhotoScale", takePhotoScale);
  fields("percentHeightBackground", percentHeightBackground);
}

}  // namespace ScriptableSettings

}  // namespace ribbon
