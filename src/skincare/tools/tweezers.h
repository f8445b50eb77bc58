#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/tool_habits.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The tweezers pluck stray eyebrow hairs. They follow the finger during a pluck, and plucks may overlap.

class TweezerOnTable final : public ToolVanishingOnDrag {
 public:
  TweezerOnTable();
};

class TweezerActive final : public ToolActiveAppearingOnDrag,
                            public IToolClosingEyes,
                            public IEntityDependedOnResolution {
 public:
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) override;
  void FightAgainst(Vec2) override { Pluck().Forget(); }
  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  Task<> Pluck();

  std::shared_ptr<Sprite> defaultSprite;
  // From open to closed.
  std::vector<std::shared_ptr<Sprite>> tweezerStateSprite;
  float timeInOnSpriteState = 0.5f;
  // The tips.
  Ref<Node> pointForOffset;
};

}  // namespace ribbon
