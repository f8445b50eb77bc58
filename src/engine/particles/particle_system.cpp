/*
 * Emits particles and draws them from what was fixed at their birth: place, turn, size and alpha
 * are computed from age on demand, not stored. Each update moves the system's own clock on, drops
 * the dead and emits what fell due in the time that passed. Playing, stopping and clearing walk
 * the node's subtree, while the private methods work on one system.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/draw/sprite_painting.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"

namespace engine {
namespace {

// Steps this coarse still spread the particles evenly, because each gets its exact time of birth
// and not that of the step.
constexpr double kPrewarmStep = 0.25;

float Pick(const ValueRange& range) { return Random::Range(range.min, range.max); }

template <class T>
T PickOne(const std::vector<T>& choices) {
  return choices.empty() ? T() : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// In a shape one unit across.
Vec2 PickPlace(EmitterShape shape) {
  if (shape == EmitterShape::Box) return {Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  // The root makes the density even. A quarter of the picks lie below 0.0625, so a quarter of the
  // particles fall within radius 0.25, which is a quarter of the disc's area.
  const float radius = std::sqrt(Pick({0, 0.25f}));
  return Heading(Pick({0, 360})) * radius;
}

// Blends between the two nearest steps. With [0, 1, 1, 0] and progress 0.5, the place is 1.5,
// halfway between the second and third steps, which gives 1. At progress 1 the index is the last
// one, and the `min` keeps its neighbour in range.
float FactorAt(const std::vector<float>& steps, float progress) {
  if (steps.empty()) return 1;
  const float place = std::clamp(progress, 0.f, 1.f) * (steps.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return std::lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], place - index);
}

}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : node().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : node().GetComponentsInChildren<ParticleSystem>())
    system->_isPlaying = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : node().GetComponentsInChildren<ParticleSystem>())
    system->_particles.clear();
}

void ParticleSystem::OnEnable() {
  if (_settings.playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  _isPlaying = false;
  _particles.clear();
}

void ParticleSystem::Update() {
  if (_isPlaying || !_particles.empty()) Advance(Clock::DeltaTime());
}

void ParticleSystem::Begin() {
  if (_isPlaying && _settings.looping) return;
  _isPlaying = true;
  _startTime = _now;
  // Prewarming moves `_now`, which would age particles left from an earlier run, so it is done
  // only when there are none. A longest lifetime of 1 s takes four steps.
  if (!_settings.looping || !_settings.prewarm || !_particles.empty()) return;
  while (_now - _startTime < _settings.lifetime.max) Advance(kPrewarmStep);
}

// Emits what falls from `from` up to but not including `to`, both counted from the start. An event
// on the border of two calls therefore belongs to the later one alone.
void ParticleSystem::Advance(double seconds) {
  const double from = _now - _startTime, duration = _settings.duration, rate = _settings.rate;
  _now += seconds;
  // The dead go first, which makes room under `maxParticles` for the new. This also runs after a
  // stop, so that the last particles still die.
  std::erase_if(_particles,
                [&](const Particle& particle) { return _now >= particle.birth + particle.lifetime; });
  if (!_isPlaying) return;

  const double to = _settings.looping ? _now - _startTime : std::min(_now - _startTime, duration);
  // Particle n is due at n / rate. With a rate of 10 and a step from 0.12 to 0.35, n is 2 and 3,
  // born at 0.2 and 0.3. A rate of 0 never enters the loop, so nothing is divided by it.
  for (double n = std::ceil(from * rate); n < to * rate; ++n) Emit(_startTime + n / rate, 1);
  // One step may touch several cycles. With a duration of 2 and a step from 3.9 to 4.2, cycles 1
  // and 2 are tried, and a burst at time 0 fires once, at 4.
  for (double cycle = std::floor(from / duration); cycle * duration < to; ++cycle) {
    for (const ParticleSettings::Burst& burst : _settings.bursts) {
      const double time = cycle * duration + burst.time;
      if (time >= from && time < to) Emit(_startTime + time, burst.count);
    }
  }
  if (!_settings.looping && to >= duration && _particles.empty()) _isPlaying = false;
}

// A birth may lie before `_now`, even by more than the lifetime after a long step; the next
// `Advance` removes such a particle. The limit is checked for each one, so a burst may be cut
// short.
void ParticleSystem::Emit(double birth, int count) {
  for (int i = 0; i < count && ParticleCount() < _settings.maxParticles; ++i) {
    const float speed = Pick(_settings.speed);
    _particles.push_back({.birth = birth,
                          .lifetime = std::max(Pick(_settings.lifetime), 0.001f),
                          .size = Pick(_settings.size),
                          .rotation = Pick(_settings.rotation),
                          .spin = Pick(_settings.spin),
                          .swayPhase = Pick({0, 360}),
                          .position = PickPlace(_settings.shape) * Vec2(_settings.shapeScale),
                          .velocity = Heading(Pick(_settings.direction)) * speed,
                          .space = node().LocalToWorld(),
                          .sprite = PickOne(_settings.sprites),
                          .color = PickOne(_settings.colors)});
  }
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
  const float age = _now - particle.birth, drag = _settings.drag;
  // The integral of a speed that decays as exp(-drag * t). With a drag of 2, half a second carries
  // a particle as far as 0.32 s at full speed would. Without drag the formula would divide by 0,
  // so the age itself serves.
  const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  // Subtracting the phase's own share makes the swing 0 at birth, so a particle starts where it
  // was placed.
  const float swing =
      Heading(particle.swayPhase + 360 * _settings.swayRate * age).x - Heading(particle.swayPhase).x;
  return particle.position + particle.velocity * travel + _settings.gravity * (age * age / 2) +
         Vec2(_settings.sway * swing, 0);
}

Rect ParticleSystem::LocalBounds() const {
  const Affine toLocal = node().LocalToWorld().Inverse();
  Rect bounds = Rect::Around({}, Vec2(_settings.shapeScale));
  for (const Particle& particle : _particles) {
    const Rect box = Rect::Around(PositionOf(particle), Vec2(particle.size));
    // A particle left behind in the world goes from its birth space to the world and back into the
    // node's present space.
    bounds = bounds.Union(_settings.worldSpace ? toLocal * particle.space * box : box);
  }
  return bounds;
}

Affine ParticleSystem::PlacementOf(const Particle& particle) const {
  const float age = _now - particle.birth;
  const Vec2 natural = ShapeOf(particle).Size();
  // Dividing by the longer side keeps the proportions: a 4 by 2 sprite of size 1 is scaled by 0.25
  // and drawn 1 by 0.5.
  const float scale = particle.size * FactorAt(_settings.sizeOverLife, age / particle.lifetime) /
                      std::max(natural.x, natural.y);
  return (_settings.worldSpace ? particle.space : node().LocalToWorld()) *
         Affine::Of(PositionOf(particle), particle.rotation + particle.spin * age, Vec2(scale));
}

Rect ParticleSystem::ShapeOf(const Particle& particle) {
  return particle.sprite ? particle.sprite->Bounds() : Rect::Around({}, Vec2(1));
}

std::vector<Rect> ParticleSystem::ParticleBoxes() const {
  std::vector<Rect> boxes;
  for (const Particle& particle : _particles) boxes.push_back(PlacementOf(particle) * ShapeOf(particle));
  return boxes;
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : _particles) {
    const Affine toWorld = PlacementOf(particle);
    Paint paint{.color = GetColor() * particle.color, .isAdditive = _settings.additive};
    paint.color.a *= FactorAt(_settings.alphaOverLife, (_now - particle.birth) / particle.lifetime);
    if (particle.sprite) {
      DrawSprite(painter, *particle.sprite, toWorld, paint);
    } else {
      painter.Fill(ShapeOf(particle), toWorld, paint);
    }
  }
}

void ParticleSystem::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  _settings.DeclareFields(fields);
}

}  // namespace engine
