#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "skincare/tools/tools_data.h"

namespace ribbon {

class FaceCareToolOnTable;

// A tool in the hand: it follows the finger, treats what it meets, and flies back to its slot.
class ToolsActive : public EntityBehaviour {
 public:
  // From the tool's position to where it touches the face.
  Vec2 OffsetForPoint;

  bool IsMovingToPlace() const { return _isMovingToPlace; }
  bool IsDraggedNow() const { return _isDraggedNow; }
  bool IsOut() const { return _isDraggedNow || _isMovingToPlace; }
  // While it is busy treating, its moves and its flight back wait.
  bool IsFightNow() const { return _isFightNow; }

  // It is picked: snaps onto its return point.
  void OnSetEntity();
  void MoveTo(Vec2 movement) { MoveWhenFree(movement).Forget(); }

  // Stops its flight or hop where it is.
  virtual void KillTwin();
  virtual Task<> Bounce();
  virtual void OnBeginDrag();
  virtual void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable);
  // It has met a blemish, which lies at that point of the world.
  virtual void FightAgainst(Vec2 pos) = 0;
  virtual void SetSprite(SpriteAtlas&) {}

  void DeclareFields(Fields& fields) override;

 protected:
  // In the world.
  Vec2 OffsetTo(const Node& point) const { return Vec2(point.Position() - node().Position()); }
  // For a tool that is seen at rest: once it has landed, its picture goes back to its centre.
  Task<> CenterSpriteAfterFlight();

  // On a child, which some tools move about.
  Ref<SpriteRenderer> spriteRenderer;
  Tween MoveTwin;
  Sequence BounceSequence;
  bool _isMovingToPlace = false;
  bool _isDraggedNow = false;
  bool _isFightNow = false;

 private:
  Task<> MoveWhenFree(Vec2 movement);
  Task<> FlyBack(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable);
};

// An in-hand tool that is hidden while it rests.
class ToolActiveAppearingOnDrag : public ToolsActive {
 public:
  Task<> Bounce() override;
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) override;

 protected:
  void Start() override { spriteRenderer->SetEnabled(false); }

 private:
  Task<> ShowAfterBounce();
  Task<> HideAfterFlight();

  bool _isBounceNow = false;
};

// Marks a contact point in a tool's template.
class InteractionPoint final : public EntityBehaviour {};

}  // namespace ribbon
