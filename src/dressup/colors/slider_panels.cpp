#include "dressup/colors/slider_panels.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

bool EntityWithHideAndShowPointBehaviour::ShowComponents() {
  if (!std::exchange(_isGetRequiredData, true)) GetRequiredPosSettings();
  return SetParentAndMoveToZeroPoint(*showPoint);
}

void EntityWithHideAndShowPointBehaviour::GetRequiredPosSettings() {
  const float outwards = GetPosSettings().dressUpSettings.showPointPosOffset;
  const Vec3 position = showPoint->Position();
  showPoint->SetPosition(position + Vec3(position.x > 0 ? outwards : -outwards, 0, 0));
}

void EntityWithHideAndShowPointBehaviour::DeclareFields(Fields& fields) {
  fields("timeForMove", timeForMove);
  fields("hidePoint", hidePoint);
  fields("showPoint", showPoint);
  fields("data", data);
}

bool EntityWithHideAndShowPointBehaviour::SetParentAndMoveToZeroPoint(Node& parent) {
  if (data->Parent() == &parent) return false;
  data->SetParent(&parent, Keep::World);
  KillTwin();
  _moveTwin = TweenLocalMove(*data, Vec3(), timeForMove);
  return true;
}

void LeftSlidersWithCloseAndColorButtons::DeclareFields(Fields& fields) {
  EntityWithHideAndShowPointBehaviour::DeclareFields(fields);
  fields("hueSlider", hueSlider);
  fields("buttonClosePalette", buttonClosePalette);
  fields("buttonNumbersPos", buttonNumbersPos);
}

void RightSliders::DeclareFields(Fields& fields) {
  EntityWithHideAndShowPointBehaviour::DeclareFields(fields);
  fields("saturationSlider", saturationSlider);
  fields("valueSlider", valueSlider);
}

void SlidersControllerData::DeclareFields(Fields& fields) {
  fields("leftSlidersWithCloseAndColorAndColorButtons", leftSlidersWithCloseAndColorAndColorButtons);
  fields("rightSliders", rightSliders);
  fields("choseColorNumberButtons", choseColorNumberButtons);
}

}  // namespace ribbon
