/*
 * Holds a thumbnail's item and turns taps on it into events. The category picks the receiver: None
 * goes to the pets, all others to the clothes. The palette hears of a choice after the item's own
 * controller.
 */
#include "dressup/thumbnails/preview_behaviour.h"

#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

void PreviewBehaviour::Init(ribbon::PreviewItem item) {
  _previewItem = std::move(item);
  node().GetComponent<SpriteRenderer>()->SetSprite(_previewItem.Sprite);
}

void PreviewBehaviour::OnClick() {
  if (_previewItem.Category == Category::None) {
    EventBus::Send(&IPetsController::OnChoosePet, _previewItem.ID());
  } else {
    EventBus::Send(&IDressItemsController::OnChooseItem, _previewItem.Category, _previewItem.ID());
  }
  EventBus::Send(&IPaletteController::OnItemClick, this, false);
}

bool PreviewBehaviour::OnSecondClick() {
  if (_previewItem.Category != Category::None) {
    // The answer goes back to the frame, which stays selected when it is false.
    return EventBus::Query(&IDressItemsController::OnRemoveClothing, _previewItem.Category,
                           _previewItem.ID());
  }
  // Choosing the current pet sends her away, which leaves the sliders nothing to tint.
  EventBus::Send(&IPetsController::OnChoosePet, _previewItem.ID());
  EventBus::Send(&IPaletteController::HideSliders, true);
  // A pet can always be sent away, so the frame may drop its selection.
  return true;
}

}  // namespace ribbon
