#pragma once

#include <memory>

#include "core/entities/entity_behaviour.h"
#include "core/layout/scale_and_pos_on_start_setter.h"

namespace engine {
class Material;
}

namespace ribbon {

// Sweeps a material's "_fld" from `min` to `max`, over and over: the shine that passes across a screen.
//
// Fields: isPlayAnim, speedAnim, material, min, max.
class ShaderAnimator : public EntityBehaviour, public IEntityDependedOnResolution {
 public:
  // Once it is found cleared, the sweep is over for good.
  bool isPlayAnim = false;
  // For each fixed step.
  float speedAnim = 0.008f;
  // A change counts from the next sweep.
  float min = 0;
  float max = 0;

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override { _blushCoroutine.Stop(); }

 private:
  void Rewind();
  Task<> Sweep();

  std::shared_ptr<Material> _material;
  float _value = 0;
  // The end of the running sweep.
  float _halfScreenWight = 0;
  Routine _blushCoroutine;
};

}  // namespace ribbon
