#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "engine/scene/template.h"
#include "skincare/tools/mask_tool_on_table.h"
#include "skincare/tools/tool_habits.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The shower washes the face mask off.

class ShowerOnTable final : public MaskToolOnTable {};

class DropOfWater final : public EntityBehaviour {
 public:
  // Flies to a point in its parent's space, and is gone.
  void Drip(Vec2 target);
  void DeclareFields(Fields& fields) override;

 private:
  float dripTime = 0.2f;
  float scaleOnEnd = 1.2f;
  Ref<SpriteRenderer> spriteRenderer;
  float tiltAngle = 130;
};

class ShowerActive final : public ToolsActive,
                           public IToolClosingEyes,
                           public IToolRotating,
                           public IEntityDependedOnResolution {
 public:
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) override;
  void FightAgainst(Vec2 pos) override;
  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override { GetRequiredPosSettings(); }
  void OnDestroy() override { StopWater(); }
  Task<> RunWater();
  void StopWater();
  void CreateDrop();

  Prefab<DropOfWater> dropOfWater;
  // Where the water lands.
  Ref<InteractionPoint> pointForOffset;
  // Its bounds are where drops appear.
  Ref<SpriteRenderer> showerArea;

  bool _isShowerOn = false;
  Routine _water;
  float _angle = 0;
  Vec2 _posWhenDrag;
  Vec2 _posPointWhenDrag;
  float _tiltAngleWaterDrop = 0;
  float _timeToCreateDrop = 0;
};

}  // namespace ribbon
