#pragma once

#include "engine/scene/template.h"
#include "skincare/tools/face_care_tool_on_table.h"
#include "skincare/tools/healing_items.h"
#include "skincare/tools/tools_active.h"

namespace ribbon {

// What patches and cucumbers share. They act where a drag ends: over a free eye they leave an item, and two
// items heal the dark circles.

class PatchesOrCucumberOnTable : public FaceCareToolOnTable {
 public:
  bool IsBadOnFaceDestroyed(const std::vector<Ref<IBadOnFace>>& badOnFace) const override;

 protected:
  PatchesOrCucumberOnTable();
};

class PatchesOrCucumberActive : public ToolActiveAppearingOnDrag {
 public:
  void OnBeginDrag() override;
  void OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) final;
  void FightAgainst(Vec2 pos) final;
  void DeclareFields(Fields& fields) override;

 protected:
  std::size_t PlacedCount() const { return _placed.size(); }

  virtual void PrepareItem(HealingBadCircle&) {}
  virtual void OnPutDown(bool /*hasPlacedItem*/) {}
  virtual void OnHealed() {}

 private:
  Task<> PutDown(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable);
  Task<> Heal();

  Prefab<HealingBadCircle> healingBadCircle;
  float timeHealing = 2;

  std::vector<Ref<HealingBadCircle>> _placed;
  bool _draggingNow = false;
  // The end of this drag has placed an item.
  bool _onPos = false;
};

}  // namespace ribbon
