/*
 * Drives the doll's face during skin care: her eyes, mouth, blush and shine. `Awake` sets what the
 * template holds at once and starts two detached loads, one for default pictures and one for the
 * shine effect, which finish in their own time. Later calls swap sprites: the eyes open and close
 * subject to shared flags, and a smile lasts as long as the voice line.
 */
#include "skincare/doll_skinning_care.h"

#include "content/assets/asset_loader.h"
#include "content/assets/local_asset_loader.h"
#include "content/download_manager.h"
#include "core/entities/entity_creator.h"
#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"
#include "engine/tween/tween.h"

namespace ribbon {

namespace {

constexpr float kSilentSmileSeconds = 0.5f;

}  // namespace

void DifferentVariantSprite::DeclareFields(Fields& fields) {
  fields("mainVariant", mainVariant);
  fields("secondVariant", secondVariant);
  fields("renderer", renderer);
  fields("pointForMainVariant", pointForMainVariant);
  fields("pointForSecondVariant", pointForSecondVariant);
}

// Gives null without an atlas, so a caller must be ready for no picture.
std::shared_ptr<Sprite> DollSkinningCare::DarkCircles() const {
  return spriteAtlas ? spriteAtlas->GetSprite(EnumName(DollSerializationBadOnFace::dark_circles)) : nullptr;
}

void DollSkinningCare::CheckComplete() const {
  // The mouth needs no points, since only the eyes are moved between two nodes.
  const bool hasFace = mainDollRenderer && blush && brows && eyes.renderer && eyes.pointForMainVariant &&
                       eyes.pointForSecondVariant && mouth.renderer;
  // The density test is negated so that NaN fails along with zero and negative values.
  if (!spriteAtlas || !maskSprite || !(pixelsPerUnit > 0) || !hasFace)
    throw NullReferenceError("the skin-care doll's template lacks a picture, a renderer or a density");
  if (slotsKeys.empty()) throw NullReferenceError("the skin-care doll's template names no tools");
  for (const SerializableSlotsNames& set : slotsKeys) {
    for (const std::string& name : set.namesSlots) {
      if (!LocalAssetLoader::ShipsToolSlot(name))
        throw NullReferenceError("the skin-care doll's tool " + name + " does not come with the game");
    }
  }
}

void DollSkinningCare::OpenEyes() {
  // Opening also waits for empty hands, which closing does not: with a tool in hand, shut eyes
  // stay shut.
  if (!_onCucumberOnEyes && !_isBrushMaskNear && !_isToolsInHand) OpenClosedEyes(false);
}

void DollSkinningCare::ClosedEyes() {
  if (!_onCucumberOnEyes && !_isBrushMaskNear) OpenClosedEyes(true);
}

void DollSkinningCare::ShowBlush() { TweenFade(*blush, 1, timeToShow); }

void DollSkinningCare::DeclareFields(Fields& fields) {
  fields("eyebrowHairsCreatorData", eyebrowHairsCreatorData);
  fields("mainDollRenderer", mainDollRenderer);
  fields("blush", blush);
  fields("timeToShow", timeToShow);
  fields("brows", brows);
  fields("spriteAtlas", spriteAtlas);
  fields("maskSprite", maskSprite);
  fields("pixelsPerUnit", pixelsPerUnit);
  fields("eyes", eyes);
  fields("mouth", mouth);
  fields("parentForShineParticle", parentForShineParticle);
  fields("slotsKeys", slotsKeys);
}

void DollSkinningCare::Awake() {
  // Her screen would be unplayable, and says so as it opens.
  if (!spriteAtlas) return;
  eyes.mainVariant = spriteAtlas->GetSprite(EnumName(DollsSerializationNamesOnFace::eyes));
  eyes.secondVariant = spriteAtlas->GetSprite(EnumName(DollsSerializationNamesOnFace::eyes_closed));
  eyes.renderer->SetSprite(eyes.mainVariant);
  // Starts invisible; `ShowBlush` fades it in.
  blush->SetAlpha(0);
  FillInDefaultSprites().Forget();
  LoadShine().Forget();
}

Task<> DollSkinningCare::FillInDefaultSprites() {
  const auto defaults = co_await DownloadManager::AssetLoader()->GetDefaultTexturesForSkinningCareDoll();
  // Naming `std::pair` once fixes the element type, which lets the other two entries be bare
  // braces.
  for (const auto& [renderer, name] :
       {std::pair(mainDollRenderer, "Girl"), {brows, "brows"}, {blush, "blush"}}) {
    // Pictures the template already has are kept; the defaults fill gaps only.
    if (!renderer->GetSprite()) renderer->SetSprite(defaults->GetSprite(name));
  }
  if (!mouth.mainVariant) mouth.mainVariant = defaults->GetSprite("mouth_1");
  if (!mouth.secondVariant) mouth.secondVariant = defaults->GetSprite("mouth_2");
  mouth.renderer->SetSprite(mouth.mainVariant);
}

Task<> DollSkinningCare::LoadShine() {
  const auto effect = co_await DownloadManager::AssetLoader()->GetDollShineParticle();
  // Null until the load ends, which is why `Smile` tests it.
  _shine = EntityCreator::CreateEntity(effect, parentForShineParticle);
}

Task<> DollSkinningCare::Smile() {
  const float voiceSeconds = EventBus::Query(&IAudioManger::PlayDollVoiceInSkinningCare);
  if (_shine) _shine->Play();
  mouth.renderer->SetSprite(mouth.secondVariant);
  // A voice line of 2 seconds holds the smile for 2 seconds; a length of 0 gives half a second.
  co_await Delay(voiceSeconds > 0 ? voiceSeconds : kSilentSmileSeconds);
  mouth.renderer->SetSprite(mouth.mainVariant);
}

void DollSkinningCare::OpenClosedEyes(bool isClosed) {
  eyes.renderer->SetSprite(isClosed ? eyes.secondVariant : eyes.mainVariant);
  Node& picture = eyes.renderer->node();
  // Open and closed eyes have separate anchor points. `Keep::Local` carries the old offset over,
  // so scale and position are reset below to put the picture exactly on the new point.
  picture.SetParent(&*(isClosed ? eyes.pointForSecondVariant : eyes.pointForMainVariant), Keep::Local);
  picture.SetLocalScale(1);
  picture.SetLocalPosition(Vec3());
}

}  // namespace ribbon
