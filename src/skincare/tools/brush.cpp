/*
 * Turns the mask brush as it is picked up and put down, and paints where its bristles touch. A
 * pick-up flips it to the held angle, lifts it above the bowl and shuts the doll's eyes, and the
 * end of the drag reverses these. The offset to the bristles is measured anew at each pick-up,
 * after the turn and the shift that change it.
 */
#include "skincare/tools/brush.h"

#include "core/events/audio_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

namespace {

constexpr float kRestAngle = 90;
constexpr float kHeldAngle = 270;
// The bowl lies between these two.
constexpr int kRestOrder = 1;
constexpr int kHeldOrder = 3;

}  // namespace

void BrushOnTable::SetSprite(SpriteAtlas& atlas) {
  toolOnTableRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::miska_maska));
}

void BrushActive::KillTwin() {
  ToolsActive::KillTwin();
  KillRotateTween();
}

void BrushActive::OnBeginDrag() {
  ToolsActive::OnBeginDrag();
  spriteRenderer->node().SetSortingOrder(kHeldOrder);
  CloseEyesDoll();
  ImmediateRotation(kHeldAngle);
  spriteRenderer->node().SetLocalPosition(_posSpriteOnDrag);
  // The contact point is never right of the hand, so a layout must keep the bristles to its left.
  const Vec2 toTip = OffsetTo(*pointForOffset);
  // Both coordinates change sign together: a tip at (0.5, 1) gives (-0.5, -1), while one at (-0.5,
  // 1) is kept.
  OffsetForPoint = toTip.x < 0 ? toTip : -toTip;
}

void BrushActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  ToolsActive::OnEndDrag(data, toolOnTable);
  spriteRenderer->node().SetSortingOrder(kRestOrder);
  OpenEyes();
  GradualRotation(kRestAngle, data.toolRotateTimeSec);
  CenterSpriteAfterFlight().Forget();
}

void BrushActive::FightAgainst(Vec2) {
  // The paint goes where the bristles are, so the position passed in is not used.
  EventBus::Send(&IColoringRawImage::ToVisibleState, Vec2(pointForOffset->Position()));
  EventBus::Send(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
  EventBus::Send(&IAudioManger::PlaySound, SoundName::brush);
}

void BrushActive::DeclareFields(Fields& fields) {
  ToolsActive::DeclareFields(fields);
  fields("pointForOffset", pointForOffset);
}

void BrushActive::Awake() {
  OffsetForPoint = OffsetTo(*pointForOffset);
  ImmediateRotation(kRestAngle);
  GetRequiredPosSettings();
}

}  // namespace ribbon
