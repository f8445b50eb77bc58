/*
 * Gives the cucumber its pictures, and links its dragging and healing to the doll's eyes.
 */
#include "skincare/tools/cucumber.h"

#include "core/events/skincare_events.h"

namespace ribbon {

void CucumberOnTable::SetSprite(SpriteAtlas& atlas) {
  toolOnTableRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cucumber));
}

void CucumberActive::SetSprite(SpriteAtlas& atlas) {
  spriteRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cucumber_active));
}

void CucumberActive::OnBeginDrag() {
  PatchesOrCucumberActive::OnBeginDrag();
  CloseEyesDoll();
}

// If the healing ended first, OnHealed has already cleared the doll's flag, and raising it here
// would leave it set. The mark is used up at each put-down.
void CucumberActive::OnPutDown(bool hasPlacedItem) {
  if (!hasPlacedItem) {
    OpenEyes();
  } else if (!_isBothCocumber) {
    EventBus::Send(&IDollSkinningCare::SetOnCucumberOnEyes, true);
  }
  _isBothCocumber = false;
}

void CucumberActive::OnHealed() {
  _isBothCocumber = true;
  EventBus::Send(&IDollSkinningCare::SetOnCucumberOnEyes, false);
  OpenEyes();
}

}  // namespace ribbon
