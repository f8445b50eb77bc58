#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

// A blemish. Its kind is its concrete class.
struct IBadOnFace : virtual Object {
  // Both in the world.
  virtual Vec2 Position() const = 0;
  virtual bool InArea(Vec2 cursorPos) const = 0;
  virtual void OnStruck() = 0;
};

// Hit at every drag step over it, not only when the tool enters it.
struct IBadOnFaceCalledFightSecondTime {};
// The same, and also where the drag ends.
struct IBadOnFaceCalledFightOnEndDrag {};
struct IBadOnFaceIgnoredBrushMask {};

// A blemish that fades with each strike and goes with the last.
class BadOnFace : public EntityBehaviourRiserEventOnAwake, public IBadOnFace {
 public:
  Vec2 Position() const final { return Vec2(node().Position()); }
  bool InArea(Vec2 cursorPos) const override { return Bounds.Contains(cursorPos); }
  void OnStruck() override;
  void DeclareFields(Fields& fields) override;

 protected:
  void RiseEvent() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Ref<SpriteRenderer> spriteRenderer;
  int hitsToDestroy = 3;
  // The margin that the hit box leaves around the picture.
  Vec2 boxAreaSize{0.5f, 0.5f};
  Rect Bounds;
  int CurrentHealth = 0;
};

class Acne final : public BadOnFace {};
class Dirt final : public BadOnFace {};

}  // namespace ribbon
