/*
 * Holds the places on the face where blemishes can be put, in three groups and by kind within
 * each. Places are added, read through the getters, and then given up by kind with the matching
 * OnCreate call.
 */
#pragma once

#include "core/events/skincare_events.h"

namespace ribbon {

// The areas and points of the current doll's face that no creator has used yet.
class BadAreasAndPointsList final : public IBadAreasAndPointsList {
 public:
  // Gives every known kind its empty list, without which the first Add call would throw.
  BadAreasAndPointsList() { Clear(); }

  void Clear();

  // A reference to the live lists: whoever needs the places after the OnCreate call must copy them
  // first, as BadCircle does.
  const ListsByKind<ISomethingBadOnFaceArea>& Areas() const override { return _areas; }
  const ListsByKind<ISomethingBadOnFacePointWithSide>& PointsWithSide() const override {
    return _pointsWithSide;
  }
  const ListsByKind<ISomethingBadOnFacePoint>& Points() const override { return _points; }
  void AddBadOnFaceArea(Ref<ISomethingBadOnFaceArea> area) override;
  void AddBadOnFacePoint(Ref<ISomethingBadOnFacePoint> point) override;
  void AddBadOnFacePointWithSide(Ref<ISomethingBadOnFacePointWithSide> point) override;
  void OnCreateInAreaBadOnFace(std::type_index kind) override;
  // Points are merely dropped from the list, whereas areas are also disabled.
  void OnCreateInPointBadOnFace(std::type_index kind) override { _points.at(kind).clear(); }
  void OnCreateInPointWithSideBadOnFace(std::type_index kind) override { _pointsWithSide.at(kind).clear(); }

 private:
  ListsByKind<ISomethingBadOnFaceArea> _areas;
  ListsByKind<ISomethingBadOnFacePointWithSide> _pointsWithSide;
  ListsByKind<ISomethingBadOnFacePoint> _points;
};

}  // namespace ribbon
