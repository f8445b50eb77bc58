#pragma once

#include "core/events/skincare_events.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"

namespace ribbon {

class Acne;
class BadCircle;
class Dirt;
class EyebrowHairs;
class Mask;

// What each creator places, from the scene, and where, which its lookup takes from the current doll's face.

struct AcneCreatorData {
  Prefab<Acne> acne;
  int minCountOfAcne = 0;
  int maxCountOfAcne = 0;
  std::vector<Ref<ISomethingBadOnFaceArea>> Coliders;

  void SetColidersList();
  void DeclareFields(Fields& fields);
};

struct DirtCreatorData {
  Prefab<Dirt> dirtUp;    // in an area
  Prefab<Dirt> dirtDown;  // at a side point
  std::vector<Ref<ISomethingBadOnFaceArea>> Coliders;
  std::vector<Ref<ISomethingBadOnFacePointWithSide>> Points;

  void SetColidersAndPointsList();
  void DeclareFields(Fields& fields);
};

struct EyebrowHairsCreatorData {
  Prefab<EyebrowHairs> LeftHairs;
  Prefab<EyebrowHairs> RightHairs;
  std::vector<Ref<ISomethingBadOnFacePointWithSide>> Points;

  void SetPointsList();
  void DeclareFields(Fields& fields);
};

struct BadCircleCreatorData {
  // The doll's own picture, if she has one.
  std::shared_ptr<Sprite> BadCircleSprite;
  Prefab<BadCircle> badCircle;
  Ref<ISomethingBadOnFacePoint> Point;

  void SetPoint();
  void DeclareFields(Fields& fields);
};

struct MaskCreatorData {
  Prefab<Mask> mask;
  Ref<ISomethingBadOnFacePoint> Point;

  void SetPoint();
  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
