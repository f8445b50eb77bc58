/*
 * Gives the cotton its pictures and its strike, in which each contact plays a sound and sends a
 * hit to the current blemish. The table piece is tied to Dirt, so its work is done when no dirt is
 * left.
 */
#include "skincare/tools/cotton.h"

#include "core/events/audio_events.h"
#include "core/events/skincare_events.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

CottonOnTable::CottonOnTable() : FaceCareToolOnTable(typeid(Dirt)) {}

void CottonOnTable::SetSprite(SpriteAtlas& atlas) {
  toolOnTableRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cotton));
}

void CottonActive::FightAgainst(Vec2) {
  EventBus::Send(&IAudioManger::PlaySound, SoundName::cotton);
  EventBus::Send(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
}

void CottonActive::SetSprite(SpriteAtlas& atlas) {
  spriteRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cotton_active));
}

}  // namespace ribbon
