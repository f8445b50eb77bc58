/*
 * Turns screen changes into events for the tool slots, the palette and the buttons. A forward step
 * passes the current screen's number, by which the slot list decides whether that screen's slots
 * must still be made; a step back needs no number.
 */
#include "skincare/skin_care_screen_changer.h"

#include "core/events/dressup_events.h"
#include "core/events/navigation_events.h"
#include "core/events/skincare_events.h"

namespace ribbon {

void SkinCareScreenChanger::OnEnterScene(bool isNextElem) {
  if (isNextElem) return;
  EventBus::Send(&IPaletteController::HideSliders, false);
  EventBus::Send(&IMiddleButtonsController::OnMoveOnOtherScreen);
  EventBus::Send(&IUpButtonsController::CheckAnimateState);
}

void SkinCareScreenChanger::Treat() { EventBus::Send(&IDressUpScreenController::DelayUntilAction, this); }

void SkinCareScreenChanger::NextScreenRaiseEvent() {
  EventBus::Send(&ICreatedSlotsList::DisplaceSlotsLeft, CurrentScreen);
}

void SkinCareScreenChanger::PrevScreenRaiseEvent() { EventBus::Send(&ICreatedSlotsList::DisplaceSlotsRight); }

}  // namespace ribbon
