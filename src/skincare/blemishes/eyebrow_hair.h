#pragma once

#include "core/types/sides_enum.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

// A stray hair. It falls off when plucked; give it one hit, since its box goes with the first.
class EyebrowHair final : public BadOnFace, public IBadOnFaceCalledFightSecondTime {
 public:
  void OnStruck() override;
  void DeclareFields(Fields& fields) override;

 private:
  float fallSpeed = 5;
  float fallDistance = 10;
};

// The stray hairs of one eyebrow, which are its children.
class EyebrowHairs final : public EntityBehaviour {
 public:
  SidesEnum side = SidesEnum::None;

  void DeclareFields(Fields& fields) override;
};

}  // namespace ribbon
