#pragma once

#include <memory>
#include <vector>

#include "engine/draw/renderer.h"

namespace engine {

class Field;
class Sprite;

// A number picked anew for each particle: written as [least, most], or as one number.
struct ValueRange {
  float min = 0;
  float max = 0;
};
void Transfer(const Field& field, ValueRange& range);

enum class EmitterShape { Box, Circle };

// The fields of a particle system, beside color. Lengths are in the node's units, times in seconds, angles in
// degrees counter-clockwise from the right.
struct ParticleSettings {
  struct Burst {
    float time = 0;
    int count = 0;
    void DeclareFields(Fields& fields);
  };

  std::vector<std::shared_ptr<Sprite>> sprites;  // each particle takes one of these,
  std::vector<Color> colors;                     // and one of these
  bool additive = false;                         // adds light instead of covering

  bool playOnAwake = false;  // plays whenever it is enabled
  bool looping = false;
  bool prewarm = false;  // a looping system starts as if it had long been playing
  float duration = 1;
  float rate = 0;  // particles a second
  std::vector<Burst> bursts;
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Box;
  Vec3 shapeScale;          // the width and height of where particles are born
  bool worldSpace = false;  // particles stay behind when the node moves

  ValueRange lifetime{1, 1};
  ValueRange size{1, 1};  // of the sprite's longer side
  ValueRange speed;
  ValueRange direction{0, 360};
  ValueRange rotation;
  ValueRange spin;     // degrees a second
  Vec2 gravity;        // an acceleration
  float drag = 0;      // how quickly the starting speed dies away, per second
  float sway = 0;      // how far particles swing from side to side,
  float swayRate = 1;  // and how many times a second

  // Factors at even steps from birth to death, such as [0, 1, 1, 0].
  std::vector<float> alphaOverLife;
  std::vector<float> sizeOverLife;

  void DeclareFields(Fields& fields);
};

// Playing, stopping and clearing also reach the systems on the node's descendants. Disabling does both of the
// last.
class ParticleSystem final : public Renderer {
 public:
  // Does nothing while it is emitting in a loop; otherwise starts from the beginning.
  void Play();
  // Ends the emission. Living particles fly on.
  void Stop();
  void Clear();
  // From `Play` until `Stop`, or until a system that doesn't loop has lost its last particle.
  bool IsPlaying() const { return _isPlaying; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // The upright box around each living particle as it is drawn now, in the world.
  std::vector<Rect> ParticleBoxes() const;

  Vec3 ShapeScale() const { return _settings.shapeScale; }
  void SetShapeScale(Vec3 scale) { _settings.shapeScale = scale; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void DeclareFields(Fields& fields) override;

 private:
  // All that is known at birth. The rest follows from its age, so a particle costs nothing until it is drawn.
  struct Particle {
    double birth;
    float lifetime, size, rotation, spin, swayPhase;
    Vec2 position, velocity;
    Affine space;  // the node's at birth
    std::shared_ptr<Sprite> sprite;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Begin();
  void Advance(double seconds);
  void Emit(double birth, int count);
  Vec2 PositionOf(const Particle& particle) const;
  // From its sprite's units, or a square one unit across, to the world.
  Affine PlacementOf(const Particle& particle) const;
  static Rect ShapeOf(const Particle& particle);

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  bool _isPlaying = false;
  double _now = 0;
  double _startTime = 0;
};

}  // namespace engine
