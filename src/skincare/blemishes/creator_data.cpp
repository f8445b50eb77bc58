/*
 * Finds where blemishes go and declares the fields a scene can set. The lookups ask the event bus
 * for the places registered so far under a kind's type, so a creator calls them when it places,
 * not when it is built. Those places are not among the declared fields.
 */
#include "skincare/blemishes/creator_data.h"

#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/spawn_places.h"

namespace ribbon {

namespace {

// Returning `auto` copies the list, so places registered later do not show up in it.
auto AreasOf(std::type_index kind) { return EventBus::Query(&IBadAreasAndPointsList::Areas).at(kind); }
auto SidePointsOf(std::type_index kind) {
  return EventBus::Query(&IBadAreasAndPointsList::PointsWithSide).at(kind);
}
// Only the first point of the kind is used; `at(0)` throws when the kind's list is empty.
auto FirstPointOf(std::type_index kind) {
  return EventBus::Query(&IBadAreasAndPointsList::Points).at(kind).at(0);
}

}  // namespace

void AcneCreatorData::SetColidersList() { Coliders = AreasOf(typeid(AcneArea)); }

void AcneCreatorData::DeclareFields(Fields& fields) {
  fields("acne", acne);
  fields("minCountOfAcne", minCountOfAcne);
  fields("maxCountOfAcne", maxCountOfAcne);
}

void DirtCreatorData::SetColidersAndPointsList() {
  Coliders = AreasOf(typeid(DirtArea));
  Points = SidePointsOf(typeid(DirtPoint));
}

void DirtCreatorData::DeclareFields(Fields& fields) {
  fields("dirtUp", dirtUp);
  fields("dirtDown", dirtDown);
}

void EyebrowHairsCreatorData::SetPointsList() { Points = SidePointsOf(typeid(EyebrowHairsPoint)); }

void EyebrowHairsCreatorData::DeclareFields(Fields& fields) {
  fields("LeftHairs", LeftHairs);
  fields("RightHairs", RightHairs);
}

void BadCircleCreatorData::SetPoint() { Point = FirstPointOf(typeid(BadCirclePoint)); }
void BadCircleCreatorData::DeclareFields(Fields& fields) { fields("badCircle", badCircle); }

void MaskCreatorData::SetPoint() { Point = FirstPointOf(typeid(MaskPoint)); }
void MaskCreatorData::DeclareFields(Fields& fields) { fields("mask", mask); }

}  // namespace ribbon
