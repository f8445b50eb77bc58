/*
 * Runs the cream, from its slot on the table to the drops that fall on a pimple. A contact starts
 * one treatment: the jar rises, the screens are told to wait, the drops fall one after another,
 * each striking the pimple, and the jar comes down. The flag _isFightNow marks that stretch, and
 * EndTreatment closes it on every way out.
 */
#include "skincare/tools/cream.h"

#include "core/entities/entity_creator.h"
#include "core/events/audio_events.h"
#include "core/events/screen_changer_events.h"
#include "core/events/skincare_events.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

namespace {

constexpr float kRestAngle = 63;

}  // namespace

void CreamSlot::SetSprites(SpriteAtlas& atlas) {
  SlotOnTable::SetSprites(atlas);
  creamCup->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cream_lid));
}

void CreamSlot::DeclareFields(Fields& fields) {
  SlotOnTable::DeclareFields(fields);
  fields("creamCup", creamCup);
}

CreamOnTable::CreamOnTable() : ToolVanishingOnDrag(typeid(Acne)) {}

void CreamOnTable::OnBeginDrag() {
  ToolVanishingOnDrag::OnBeginDrag();
  boxCollider2D->SetEnabled(false);
}

void CreamOnTable::OnEndDrag() {
  ToolVanishingOnDrag::OnEndDrag();
  // Unconditional, unlike the picture, which the base class leaves hidden while the twin is being
  // dragged.
  boxCollider2D->SetEnabled(true);
}

void CreamOnTable::SetSprite(SpriteAtlas& atlas) {
  toolOnTableRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cream));
}

void CreamOnTable::DeclareFields(Fields& fields) {
  ToolVanishingOnDrag::DeclareFields(fields);
  fields("boxCollider2D", boxCollider2D);
}

Task<> DropOfCream::Drip(Vec2 target) {
  EventBus::Send(&IAudioManger::PlaySound, SoundName::cream);
  TweenScale(node(), scaleOnEnd, dripTime);
  // The grown drop stops a little above the target: 0.2 higher with the default scaleOnEnd of 1.2.
  // Both tweens last dripTime, so waiting for the move covers the scaling too.
  co_await TweenMove(node(), target + Vec2(0, scaleOnEnd - 1), dripTime);
  node().Destroy();
}

void DropOfCream::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("dripTime", dripTime);
  fields("scaleOnEnd", scaleOnEnd);
}

void CreamActive::KillTwin() {
  ToolActiveAppearingOnDrag::KillTwin();
  KillRotateTween();
}

void CreamActive::OnBeginDrag() {
  ToolActiveAppearingOnDrag::OnBeginDrag();
  ImmediateRotation(0);
}

void CreamActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  ToolActiveAppearingOnDrag::OnEndDrag(data, toolOnTable);
  GradualRotation(kRestAngle, data.toolRotateTimeSec);
}

void CreamActive::FightAgainst(Vec2 pos) {
  // Contacts during a treatment are ignored, or several would move the same jar at once.
  if (_isFightNow) return;
  // Asked for once and kept, so that all drops of this treatment strike the same pimple, whichever
  // is current later.
  const Ref<IBadOnFace> pimple = EventBus::Query(&ICurrentSomethingBadOnFace::CurrentBadOnFace);
  if (!pimple) throw ArgumentError("the cream has met no pimple");
  TreatPimple(pos, pimple).Forget();
}

void CreamActive::SetSprite(SpriteAtlas& atlas) {
  spriteRenderer->SetSprite(ToolSprite(atlas, DollSerializationNamesInTools::cream_active));
  _spriteForCreamDrop = ToolSprite(atlas, DollSerializationNamesInTools::dropOfCream);
}

void CreamActive::DeclareFields(Fields& fields) {
  ToolActiveAppearingOnDrag::DeclareFields(fields);
  fields("dropOfCream", dropOfCream);
  fields("countDrops", countDrops);
  fields("speedReturnWhenDrop", speedReturnWhenDrop);
  fields("upMoveDistance", upMoveDistance);
  fields("pointForDropCream", pointForDropCream);
}

void CreamActive::Start() {
  ToolActiveAppearingOnDrag::Start();
  // Measured before the resting tilt is applied, because a drag holds the jar at angle 0.
  OffsetForPoint = OffsetTo(*pointForDropCream);
  ImmediateRotation(kRestAngle);
}

Task<> CreamActive::TreatPimple(Vec2 pos, Ref<IBadOnFace> pimple) {
  // However the treatment ends, the jar and the top buttons are free again.
  const auto done = OnScopeExit(*this, [this] { EndTreatment(); });
  // Set before the first wait, so that a contact during the rise is already turned away by
  // FightAgainst.
  _isFightNow = true;
  const Ref<Node> jar = &spriteRenderer->node();
  // Half the picture's width to the right of the contact: for a contact at x = 1 and a picture 2
  // wide, the jar goes to x = 2, and 2.3 up by default.
  const Vec2 above(pos.x + spriteRenderer->Bounds().Size().x / 2, jar->Position().y + upMoveDistance);
  co_await TweenMove(*jar, above, speedReturnWhenDrop);

  EventBus::RaiseEvent<ISkinCareScreenChanger>([](ISkinCareScreenChanger& screens) {
    // Raised before Treat, which hands the changer over as the thing to wait for, so that the flag
    // is already true when it is first read.
    screens.SetWaitWhenItTrue(true);
    screens.Treat();
  });
  // The pimple can go at a strike or while a drop falls, so it is checked before each drop and
  // again before each strike. With the default of three drops, a pimple that goes at the second
  // strike gets no third drop.
  for (int i = 0; i < countDrops && pimple; ++i) {
    const Ref<DropOfCream> drop = EntityCreator::CreateEntity(dropOfCream, pointForDropCream);
    if (_spriteForCreamDrop) drop->spriteRenderer->SetSprite(_spriteForCreamDrop);
    co_await drop->Drip(pos);
    if (pimple) pimple->OnStruck();
  }

  co_await TweenMoveY(*jar, jar->Position().y - upMoveDistance, speedReturnWhenDrop);
}

void CreamActive::EndTreatment() {
  // Clearing the flag as it is read lets the rest run once per treatment. OnDestroy after a
  // finished treatment, or without one, does nothing here.
  if (!std::exchange(_isFightNow, false)) return;
  // Back onto the tool, also from where a treatment cut short has left it.
  if (spriteRenderer) spriteRenderer->node().SetLocalPosition(Vec3());
  EventBus::Send<ISkinCareScreenChanger>(&IWaitebleBool::SetWaitWhenItTrue, false);
}

}  // namespace ribbon
