#pragma once

#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// The cotton wipes dirt off: a strike each time that it enters a spot.

class CottonOnTable final : public FaceCareToolOnTable {
 public:
  CottonOnTable();

  void SetSprite(SpriteAtlas& atlas) override;
};

class CottonActive final : public ToolActiveAppearingOnDrag {
 public:
  void FightAgainst(Vec2 pos) override;
  void SetSprite(SpriteAtlas& atlas) override;
};

}  // namespace ribbon
