/*
 * Shows one category and announces clicks on it. The first event lets the page controller turn the
 * other buttons back and change the thumbnails; the second tells the zoom whether this category is
 * seen close up.
 */
#include "dressup/pages/middle_button.h"

#include "core/events/dressup_events.h"
#include "engine/draw/sprite_renderer.h"

namespace ribbon {

void MiddleButton::SetImagesAndSlot(const CategoryWithButtons& slot) {
  _slot = slot;
  OnClickAnotherButton();
}

void MiddleButton::OnClick() {
  if (!_slot) throw NullReferenceError("MiddleButton ONCLICK");
  spriteRenderer->SetSprite(_slot->chosenBtn);
  EventBus::Send(&IMiddleButtonsController::OnClickSomeButton, InstanceId(), _slot->category);
  EventBus::Send(&IZoomController::OnCategoryButtonClick, _slot->isZoomed);
}

void MiddleButton::OnClickAnotherButton() {
  if (_slot) spriteRenderer->SetSprite(_slot->DefaultBtn);
}

}  // namespace ribbon
