/*
 * Handles the tweezers in the hand: the doll's eyes are shut for the drag, and Pluck plays the
 * closing pictures, strikes the hair, then plays them backwards. The contact offset is measured
 * once, in Awake.
 */
#include "skincare/tools/tweezers.h"

#include "core/events/audio_events.h"
#include "core/events/skincare_events.h"
#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/eyebrow_hair.h"

namespace ribbon {

TweezerOnTable::TweezerOnTable() : ToolVanishingOnDrag(typeid(EyebrowHair)) {}

void TweezerActive::OnBeginDrag() {
  ToolActiveAppearingOnDrag::OnBeginDrag();
  CloseEyesDoll();
}

void TweezerActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  ToolActiveAppearingOnDrag::OnEndDrag(data, toolOnTable);
  OpenEyes();
}

void TweezerActive::GetRequiredPosSettings() {
  // The shift can stay on at rest, since the base class hides the picture there.
  spriteRenderer->node().SetLocalPosition(GetPosSettings().skinCareSettings.tweezerPosOnDrag);
}

void TweezerActive::DeclareFields(Fields& fields) {
  ToolActiveAppearingOnDrag::DeclareFields(fields);
  fields("defaultSprite", defaultSprite);
  fields("tweezerStateSprite", tweezerStateSprite);
  fields("timeInOnSpriteState", timeInOnSpriteState);
  fields("pointForOffset", pointForOffset);
}

void TweezerActive::Awake() {
  GetRequiredPosSettings();
  // Measured after the picture has been moved, so a contact point carried by it is taken at its
  // final place.
  OffsetForPoint = OffsetTo(*pointForOffset);
}

Task<> TweezerActive::Pluck() {
  for (const auto& state : tweezerStateSprite) {
    spriteRenderer->SetSprite(state);
    co_await Delay(timeInOnSpriteState);
  }
  // By now another tool may have met something else.
  if (EventBus::Query(&ICurrentSomethingBadOnFace::CurrentBadOnFace).As<EyebrowHair>()) {
    EventBus::Send(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
  }
  // The last picture starts the way back too, so it stays for two intervals. With three pictures
  // at 0.1 seconds, the strike comes at 0.3 and the sound at 0.6.
  for (auto state = tweezerStateSprite.rbegin(); state != tweezerStateSprite.rend(); ++state) {
    spriteRenderer->SetSprite(*state);
    co_await Delay(timeInOnSpriteState);
  }
  spriteRenderer->SetSprite(defaultSprite);
  EventBus::Send(&IAudioManger::PlaySound, SoundName::tweezers);
}

}  // namespace ribbon
