/*
 * Sorts the face's places into lists by kind and empties a kind's list once its places are used.
 */
#include "skincare/blemishes/bad_areas_and_points_list.h"

#include "skincare/blemishes/spawn_places.h"

namespace ribbon {

// Also fixes the permitted kinds: the other methods look them up with at, which throws for a kind
// without a list here. A new kind needs its entry first.
void BadAreasAndPointsList::Clear() {
  _areas = {{typeid(AcneArea), {}}, {typeid(DirtArea), {}}};
  _pointsWithSide = {{typeid(DirtPoint), {}},
                     {typeid(EyebrowHairsPoint), {}},
                     {typeid(PointOfTreatmentWithCucumbersOrPatches), {}}};
  _points = {{typeid(BadCirclePoint), {}}, {typeid(MaskPoint), {}}};
}

void BadAreasAndPointsList::AddBadOnFaceArea(Ref<ISomethingBadOnFaceArea> area) {
  _areas.at(KindOf(*area)).push_back(area);
}

void BadAreasAndPointsList::AddBadOnFacePoint(Ref<ISomethingBadOnFacePoint> point) {
  _points.at(KindOf(*point)).push_back(point);
}

void BadAreasAndPointsList::AddBadOnFacePointWithSide(Ref<ISomethingBadOnFacePointWithSide> point) {
  _pointsWithSide.at(KindOf(*point)).push_back(point);
}

void BadAreasAndPointsList::OnCreateInAreaBadOnFace(std::type_index kind) {
  // The list is emptied before the areas are disabled, so anything that reads it meanwhile finds
  // none.
  for (const auto& area : std::exchange(_areas.at(kind), {})) area->DisableArea();
}

}  // namespace ribbon
