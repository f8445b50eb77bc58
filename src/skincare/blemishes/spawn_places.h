/*
 * Defines the face's spawn places in three sorts: areas with a box, points, and points with a
 * side. The shared classes send the registration, while the empty final classes at the end exist
 * for their types, which keep the kinds apart in the lists. Creators work through the interfaces,
 * which give them a box, a transform or a side.
 */
#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/skincare_events.h"
#include "engine/input/colliders.h"

namespace ribbon {

// The places on a doll's face where blemishes appear. Each registers when it starts; its kind is its class.

struct ISomethingBadOnFaceArea : virtual Object {
  // The `engine::` prefix is needed because the method's name hides the class inside this scope.
  virtual Ref<engine::BoxCollider2D> BoxCollider2D() const = 0;
  virtual void DisableArea() = 0;
};

// Inherited virtually, so a point class that gets it from both its bases holds one copy.
struct IPointWithRiseEvent : virtual ITransformable {};
struct ISomethingBadOnFacePoint : virtual IPointWithRiseEvent {};
struct ISomethingBadOnFacePointWithSide : virtual IPointWithRiseEvent {
  virtual SidesEnum Side() const = 0;
};

class SomethingBadOnFaceArea : public EntityBehaviourRiserEventOnStart, public ISomethingBadOnFaceArea {
 public:
  Ref<engine::BoxCollider2D> BoxCollider2D() const override {
    return node().GetComponent<engine::BoxCollider2D>();
  }
  // Turns off the box alone; the area is not taken off any list here.
  void DisableArea() override { BoxCollider2D()->SetEnabled(false); }

 private:
  void RiseEvent() override;
};

class PointWithRiseEvent : public EntityBehaviourRiserEventOnStart, public virtual IPointWithRiseEvent {};

class SomethingBadOnFacePoint : public PointWithRiseEvent, public ISomethingBadOnFacePoint {
  void RiseEvent() override;
};

class SomethingBadOnFacePointWithSide : public PointWithRiseEvent, public ISomethingBadOnFacePointWithSide {
 public:
  SidesEnum Side() const override { return sidesEnum; }
  void DeclareFields(Fields& fields) override;

 private:
  void RiseEvent() override;

  // Left at `None`, the point is passed over when `FirstOnSide` looks for left or right.
  SidesEnum sidesEnum = SidesEnum::None;
};

class AcneArea final : public SomethingBadOnFaceArea {};
class DirtArea final : public SomethingBadOnFaceArea {};
class BadCirclePoint final : public SomethingBadOnFacePoint {};
class MaskPoint final : public SomethingBadOnFacePoint {};
class DirtPoint final : public SomethingBadOnFacePointWithSide {};
class EyebrowHairsPoint final : public SomethingBadOnFacePointWithSide {};
class PointOfTreatmentWithCucumbersOrPatches final : public SomethingBadOnFacePointWithSide {};

// Throws when there is none.
Ref<ISomethingBadOnFacePointWithSide> FirstOnSide(
    const std::vector<Ref<ISomethingBadOnFacePointWithSide>>& points, SidesEnum side);

}  // namespace ribbon
