#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace ribbon {

// The particles that drift behind a screen while it is shown.
class BackGroundAnim : public EntityBehaviour, public IEntityDependedOnResolution {
 public:
  virtual void Play();
  virtual void Stop();

  // For an effect that comes with the doll.
  void SetParticleSystem(const Prefab<ParticleSystem>& particlePrefab);
  void DestroyParticleSystem();
  // Spreads the emitter over the screen's width.
  void SetScale();

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Start() override { GetRequiredPosSettings(); }
  Task<> PlayAfterUpdate();

  Ref<ParticleSystem> particleSystemBackground;
  float _scaleX = 0;
  Routine _pendingPlay;
};

class BackGroundAnimWithTwoParticles final : public BackGroundAnim {
 public:
  void Play() override;
  // The second system's particles are left to die out.
  void Stop() override;

  void DeclareFields(Fields& fields) override;

 private:
  Ref<ParticleSystem> secondParticles;
};

}  // namespace ribbon
