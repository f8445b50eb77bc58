/*
 * Binds the particle settings to their field names and keeps them within limits. The limits are
 * applied after the last field, whenever the fields are declared, so the simulation can rely on
 * them.
 */
#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/draw/sprite.h"
#include "engine/particles/particle_system.h"

namespace engine {

// Reads a lone 3 as {3, 3} and puts a reversed pair in order, [5, 2] becoming {2, 5}. Anything but
// reading a lone number goes through the pair.
void Transfer(const Field& field, ValueRange& range) {
  Vec2 ends(range.min, range.max);
  if (field.IsReading() && !field.IsList()) {
    field.Value(ends.x);
    ends.y = ends.x;
  } else {
    field.Value(ends);
  }
  range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleSettings::Burst::DeclareFields(Fields& fields) {
  fields("time", time);
  fields("count", count);
}

void ParticleSettings::DeclareFields(Fields& fields) {
  fields("sprites", sprites);
  fields("colors", colors);
  fields("additive", additive);
  fields("playOnAwake", playOnAwake);
  fields("looping", looping);
  fields("prewarm", prewarm);
  fields("duration", duration);
  fields("rate", rate);
  fields("bursts", bursts);
  fields("maxParticles", maxParticles);
  fields("shape", shape);
  fields("shapeScale", shapeScale);
  fields("worldSpace", worldSpace);
  fields("lifetime", lifetime);
  fields("size", size);
  fields("speed", speed);
  fields("direction", direction);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sway", sway);
  fields("swayRate", swayRate);
  fields("alphaOverLife", alphaOverLife);
  fields("sizeOverLife", sizeOverLife);

  // Effects are downloaded, and none may stall the game.
  duration = std::max(duration, 0.02f);
  rate = std::clamp(rate, 0.f, 2000.f);
  maxParticles = std::min(maxParticles, 2000);
  // Clamping both ends keeps their order. It also bounds prewarming, which runs through the
  // longest lifetime: 120 s in steps of 0.25 s is 480 steps.
  lifetime = {std::clamp(lifetime.min, 0.f, 120.f), std::clamp(lifetime.max, 0.f, 120.f)};
}

}  // namespace engine
