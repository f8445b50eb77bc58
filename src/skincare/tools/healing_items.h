#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/sides_enum.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

// A patch or a slice of cucumber that has been let go over an eye.
class HealingBadCircle : public EntityBehaviour {
 public:
  Ref<SpriteRenderer> spriteRenderer;

  // Takes the nearer eye and flies onto it.
  virtual void FindParent();
  // Lies there for that long, then falls and is gone.
  void HealAndFallAway(float time) { FallAfter(time).Forget(); }

  void DeclareFields(Fields& fields) override;

 protected:
  void MoveToZeroPos();

 private:
  Task<> FallAfter(float seconds);

  // Half the speed at which it flies onto the eye.
  float speedReturn = 20;
  // The local y that it falls to.
  float distanceFall = -5;
  float speedFall = 5;
};

class HealingPatches final : public HealingBadCircle {
 public:
  // The eyes that have a patch already.
  std::vector<SidesEnum> sidesEnum;

  // The first patch always goes to the left eye, and the second takes both.
  void FindParent() override;
};

// The C of "Cucumber" is Cyrillic here, and templates name it so.
class HealingСucumber final : public HealingBadCircle {};

}  // namespace ribbon
