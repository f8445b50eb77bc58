/*
 * Declares the mask brush in two forms, the one that stands on the table and the one that is held.
 */
#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "skincare/tools/mask_tool_on_table.h"
#include "skincare/tools/tool_habits.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The brush paints the face mask on.

class BrushOnTable final : public MaskToolOnTable {
 public:
  void SetSprite(SpriteAtlas& atlas) override;
};

// Adds to a held tool the turning, the shut eyes and a sprite position that depends on the
// resolution.
class BrushActive final : public ToolsActive,
                          public IToolRotating,
                          public IToolClosingEyes,
                          public IEntityDependedOnResolution {
 public:
  void KillTwin() override;
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) override;
  void FightAgainst(Vec2 pos) override;
  // Only stores the position. A drag under way keeps the old one, and the next OnBeginDrag applies
  // the new.
  void GetRequiredPosSettings() override {
    _posSpriteOnDrag = GetPosSettings().skinCareSettings.brushPosOnDrag;
  }
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  // The tip of the bristles.
  Ref<Node> pointForOffset;
  Vec2 _posSpriteOnDrag;
};

}  // namespace ribbon
