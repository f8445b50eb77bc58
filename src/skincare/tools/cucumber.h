#pragma once

#include "skincare/tools/patches_or_cucumber.h"
#include "skincare/tools/tool_habits.h"

namespace ribbon {

class CucumberOnTable final : public PatchesOrCucumberOnTable {
 public:
  void SetSprite(SpriteAtlas& atlas) override;
};

// The doll's eyes stay shut from the first slice until the healing is over.
class CucumberActive final : public PatchesOrCucumberActive, public IToolClosingEyes {
 public:
  void SetSprite(SpriteAtlas& atlas) override;
  void OnBeginDrag() override;

 private:
  void OnPutDown(bool hasPlacedItem) override;
  void OnHealed() override;

  // The healing has ended since the last drag did.
  bool _isBothCocumber = false;
};

}  // namespace ribbon
