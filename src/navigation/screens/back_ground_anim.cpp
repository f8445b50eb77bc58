/*
 * Plays, stops and sizes a screen's particle system, which comes from the scene fields or is
 * created from a prefab under this node. A routine puts the start off to the end of the update.
 * The layout's width is kept, so that it can also be applied to a system that arrives later.
 */
#include "navigation/screens/back_ground_anim.h"

#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void BackGroundAnim::Play() {
  // Repeated calls share the start that is already waiting.
  if (!_pendingPlay.IsRunning()) _pendingPlay = Routine(PlayAfterUpdate());
}

Task<> BackGroundAnim::PlayAfterUpdate() {
  co_await EndOfUpdate();
  // Tested after the wait, as the system may have been set or destroyed in the meantime.
  if (particleSystemBackground) particleSystemBackground->Play();
}

void BackGroundAnim::Stop() {
  // Without this, a Play from the same update would still start the particles after the stop.
  _pendingPlay.Stop();
  if (!particleSystemBackground) return;
  particleSystemBackground->Stop();
  // Stopping leaves the particles already in the air, so they are removed separately.
  particleSystemBackground->Clear();
}

void BackGroundAnim::SetParticleSystem(const Prefab<ParticleSystem>& particlePrefab) {
  particleSystemBackground = particlePrefab.Instantiate(&node());
  SetScale();
}

void BackGroundAnim::DestroyParticleSystem() {
  if (particleSystemBackground) particleSystemBackground->node().Destroy();
}

void BackGroundAnim::SetScale() {
  // Only x is replaced; the emitter keeps its own y and z.
  Vec3 scale = particleSystemBackground->ShapeScale();
  scale.x = _scaleX;
  particleSystemBackground->SetShapeScale(scale);
}

void BackGroundAnim::GetRequiredPosSettings() {
  _scaleX = GetPosSettings().globalSettings.backGroundAnimXSize;
  // With no system yet, the width just waits for SetParticleSystem to apply it.
  if (particleSystemBackground) SetScale();
}

void BackGroundAnim::DeclareFields(Fields& fields) {
  fields("particleSystemBackground", particleSystemBackground);
}

void BackGroundAnimWithTwoParticles::Play() {
  BackGroundAnim::Play();
  // The second system starts at once, not at the end of the update, and is left alone if it is
  // already playing.
  if (!secondParticles->IsPlaying()) secondParticles->Play();
}

void BackGroundAnimWithTwoParticles::Stop() {
  BackGroundAnim::Stop();
  if (secondParticles->IsPlaying()) secondParticles->Stop();
}

void BackGroundAnimWithTwoParticles::DeclareFields(Fields& fields) {
  BackGroundAnim::DeclareFields(fields);
  fields("secondParticles", secondParticles);
}

}  // namespace ribbon
