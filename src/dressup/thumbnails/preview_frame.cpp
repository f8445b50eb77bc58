/*
 * Handles a thumbnail's taps and its selected look. A first tap chooses the item through
 * PreviewBehaviour and then selects the frame; a second asks for removal. Selecting sends the
 * frame's instance id, by which the list resets the others.
 */
#include "dressup/thumbnails/preview_frame.h"

#include "core/entities/entity_creator.h"
#include "core/events/audio_events.h"
#include "core/events/dressup_events.h"
#include "core/events/navigation_events.h"
#include "core/settings/deployment_settings.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PreviewFrame::OnClick() {
  // Comes first, so a locked frame neither plays the button sound nor chooses its item.
  if (_isContest) return EventBus::Send(&IPopUpManager::OnCallPopUp, PopUpName::ContestPrize);
  EventBus::Send(&IAudioManger::PlaySound, SoundName::button);
  if (!_isActiveNow) return OnClickWithoutSoundsAndCheck();
  // A refused removal leaves the frame selected.
  if (PreviewBehaviour->OnSecondClick()) ToDefaultState();
}

void PreviewFrame::OnClickWithoutSoundsAndCheck() {
  PreviewBehaviour->OnClick();
  ToActiveState();
}

void PreviewFrame::ToActiveState() {
  if (PaletteButton) PaletteButton->ToActiveState();
  node().GetComponent<SpriteRenderer>()->SetSprite(activeSprite);
  _isActiveNow = true;
  EventBus::Send(&IPreviewItemController::OnItemClick, InstanceId());
}

void PreviewFrame::ToDefaultState() {
  // A frame that isn't selected is left untouched, so this can be called on all of them.
  if (!std::exchange(_isActiveNow, false)) return;
  node().GetComponent<SpriteRenderer>()->SetSprite(defaultSprite);
  if (PaletteButton) PaletteButton->ToDefaultState();
}

void PreviewFrame::SetContestLock(bool isLock) {
  // With contests off or their items unlocked, no frame is ever locked or unlocked here.
  if (!Deployment().enableContest || Deployment().unlockContestItems) return;
  contestLock->SetEnabled(isLock);
  _isContest = isLock;
}

void PreviewFrame::SetPaletteButton(const Prefab<ribbon::PaletteButton>& button) {
  // Nothing happens when the button is already as wanted, so reused frames keep theirs.
  if (button && !PaletteButton) {
    PaletteButton = EntityCreator::CreateEntity(button, parentForPaletteBtn);
    PaletteButton->Frame = this;
  } else if (!button && PaletteButton) {
    std::exchange(PaletteButton, nullptr)->node().Destroy();
  }
}

void PreviewFrame::DeclareFields(Fields& fields) {
  fields("parentForPaletteBtn", parentForPaletteBtn);
  fields("defaultSprite", defaultSprite);
  fields("activeSprite", activeSprite);
  fields("contestLock", contestLock);
}

}  // namespace ribbon
