#pragma once

#include "engine/input/colliders.h"
#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/slot_on_table.h"
#include "skincare/tools/tool_habits.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The cream treats acne: the jar rises above a pimple and lets drops fall on it.

class CreamSlot final : public SlotOnTable {
 public:
  void SetSprites(SpriteAtlas& atlas) override;
  void DeclareFields(Fields& fields) override;

 private:
  // The lid, which stays on the table.
  Ref<SpriteRenderer> creamCup;
};

class CreamOnTable final : public ToolVanishingOnDrag {
 public:
  CreamOnTable();

  void OnBeginDrag() override;
  void OnEndDrag() override;
  void SetSprite(SpriteAtlas& atlas) override;
  void DeclareFields(Fields& fields) override;

 private:
  Ref<BoxCollider2D> boxCollider2D;
};

class DropOfCream final : public EntityBehaviour {
 public:
  Ref<SpriteRenderer> spriteRenderer;

  // Falls to a point of the world, and is gone.
  Task<> Drip(Vec2 target);
  void DeclareFields(Fields& fields) override;

 private:
  float dripTime = 0.5f;
  float scaleOnEnd = 1.2f;
};

class CreamActive final : public ToolActiveAppearingOnDrag, public IToolRotating {
 public:
  void KillTwin() override;
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) override;
  void FightAgainst(Vec2 pos) override;
  void SetSprite(SpriteAtlas& atlas) override;
  void DeclareFields(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override { EndTreatment(); }
  Task<> TreatPimple(Vec2 pos, Ref<IBadOnFace> pimple);
  void EndTreatment();

  Prefab<DropOfCream> dropOfCream;
  int countDrops = 3;
  // The seconds that the jar takes to rise, and to come down.
  float speedReturnWhenDrop = 0.4f;
  float upMoveDistance = 2.3f;
  // The jar's mouth.
  Ref<Node> pointForDropCream;
  std::shared_ptr<Sprite> _spriteForCreamDrop;
};

}  // namespace ribbon
