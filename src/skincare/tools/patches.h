/*
 * Gives the shared patch and cucumber tools their patch pictures, and tells each new patch how
 * many were placed before it.
 */
#pragma once

#include "skincare/tools/patches_or_cucumber.h"

namespace ribbon {

class PatchesOnTable final : public PatchesOrCucumberOnTable {
 public:
  void SetSprite(SpriteAtlas& atlas) override {
    toolOnTableRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::patch));
  }
};

class PatchesActive final : public PatchesOrCucumberActive {
 public:
  void SetSprite(SpriteAtlas& atlas) override {
    spriteRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::patch_active));
  }

  void OnBeginDrag() override {
    PatchesOrCucumberActive::OnBeginDrag();
    // The second patch lies mirrored on the right eye, so the one in the hand is mirrored to
    // match.
    if (PlacedCount() == 1) spriteRenderer->SetFlipX(true);
  }

 private:
  // Must run before FindParent, which reads this list to choose the eye: no patch placed gives {},
  // one gives {LeftSide}. The cast throws if the template is not a HealingPatches.
  void PrepareItem(HealingBadCircle& item) override {
    dynamic_cast<HealingPatches&>(item).sidesEnum.assign(PlacedCount(), SidesEnum::LeftSide);
  }
};

}  // namespace ribbon
