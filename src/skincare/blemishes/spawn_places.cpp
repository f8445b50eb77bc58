/*
 * Registers a face place on the bus, with a separate call for areas, points and points with a
 * side, and searches the last.
 */
#include "skincare/blemishes/spawn_places.h"

#include "engine/data/fields.h"

namespace ribbon {

void SomethingBadOnFaceArea::RiseEvent() { EventBus::Send(&IBadAreasAndPointsList::AddBadOnFaceArea, this); }

void SomethingBadOnFacePoint::RiseEvent() {
  EventBus::Send(&IBadAreasAndPointsList::AddBadOnFacePoint, this);
}

void SomethingBadOnFacePointWithSide::RiseEvent() {
  EventBus::Send(&IBadAreasAndPointsList::AddBadOnFacePointWithSide, this);
}

void SomethingBadOnFacePointWithSide::DeclareFields(Fields& fields) { fields("sidesEnum", sidesEnum); }

// The list's order decides between several points on one side. A face with only left points throws
// when asked for the right.
Ref<ISomethingBadOnFacePointWithSide> FirstOnSide(
    const std::vector<Ref<ISomethingBadOnFacePointWithSide>>& points, SidesEnum side) {
  for (const auto& point : points) {
    if (point->Side() == side) return point;
  }
  throw InvalidOperationError("the face has no such point on its " + std::string(EnumName(side)));
}

}  // namespace ribbon
