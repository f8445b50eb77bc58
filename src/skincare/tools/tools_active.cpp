/*
 * Moves an in-hand tool through pick-up, drag and flight home. Its tasks wait on shared flags:
 * _isFightNow holds back moves and the flight, and _isMovingToPlace holds back what follows
 * landing. After a wait, tasks that reset the tool check _isDraggedNow, as it may have been picked
 * up again. The appearing variant adds showing and hiding around the same steps.
 */
#include "skincare/tools/tools_active.h"

#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"
#include "skincare/tools/face_care_tool_on_table.h"

namespace ribbon {

namespace {

constexpr float kHopHeight = 2;
constexpr float kHalfHopSeconds = 0.5f;

}  // namespace

void ToolsActive::OnSetEntity() {
  KillTwin();
  node().SetLocalPosition(Vec3());
}

void ToolsActive::KillTwin() {
  MoveTwin.Kill();
  BounceSequence.Kill();
}

Task<> ToolsActive::Bounce() {
  // A hop begun in mid-air would take that height for the ground: started at 1 above the slot, it
  // would end there and not at 0.
  if (BounceSequence.IsActive()) co_return;
  const float ground = node().LocalPosition().y;
  BounceSequence = Sequence::Create()
                       .Append(TweenLocalMoveY(node(), ground + kHopHeight, kHalfHopSeconds))
                       .Append(TweenLocalMoveY(node(), ground, kHalfHopSeconds));
  co_await BounceSequence;
}

void ToolsActive::OnBeginDrag() {
  _isDraggedNow = true;
  // Picking the tool up in flight releases the tasks that wait for landing; they then see
  // _isDraggedNow and leave the picture alone.
  _isMovingToPlace = false;
}

void ToolsActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  FlyBack(data, toolOnTable).Forget();
}

void ToolsActive::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("OffsetForPoint", OffsetForPoint);
}

Task<> ToolsActive::CenterSpriteAfterFlight() {
  co_await While([this] { return _isMovingToPlace; });
  if (!_isDraggedNow) spriteRenderer->node().SetLocalPosition(Vec2());
}

Task<> ToolsActive::MoveWhenFree(Vec2 movement) {
  co_await While([this] { return _isFightNow; });
  // The step is added to the position at the end of the wait, so steps that were held back add up
  // and none replaces another.
  node().SetPosition(Vec2(node().Position()) + movement);
}

Task<> ToolsActive::FlyBack(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  _isDraggedNow = false;
  _isMovingToPlace = true;
  co_await While([this] { return _isFightNow; });
  if (_isDraggedNow) co_return;
  // Its return point is its parent. Aiming there, not at a point of the world, follows a sliding table.
  MoveTwin = TweenLocalMove(node(), Vec3(), data.toolReturnSpeed)
                 .SetSpeedBased()
                 .SetEase(Ease::InQuad)
                 .OnComplete(toolOnTable, [toolOnTable] { toolOnTable->OnEndDrag(); });
  co_await MoveTwin;
  _isMovingToPlace = false;
}

Task<> ToolActiveAppearingOnDrag::Bounce() {
  // Without this check a second call would return at once from the base hop and hide the picture
  // while the first hop is still running.
  if (BounceSequence.IsActive()) co_return;
  const auto bouncing = HoldFlag(*this, _isBounceNow);
  spriteRenderer->SetEnabled(true);
  co_await ToolsActive::Bounce();
  spriteRenderer->SetEnabled(false);
}

void ToolActiveAppearingOnDrag::OnBeginDrag() {
  ToolsActive::OnBeginDrag();
  ShowAfterBounce().Forget();
}

void ToolActiveAppearingOnDrag::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  // The base call must come first: it sets _isMovingToPlace, without which HideAfterFlight would
  // have nothing to wait for.
  ToolsActive::OnEndDrag(data, toolOnTable);
  HideAfterFlight().Forget();
}

Task<> ToolActiveAppearingOnDrag::ShowAfterBounce() {
  co_await FixedStep();
  // Bounce hides the picture at its end. Showing it before then would leave a held tool invisible.
  co_await While([this] { return _isBounceNow; });
  // A flick can be over by now.
  if (IsOut()) spriteRenderer->SetEnabled(true);
}

Task<> ToolActiveAppearingOnDrag::HideAfterFlight() {
  co_await While([this] { return _isMovingToPlace; });
  if (!_isDraggedNow) spriteRenderer->SetEnabled(false);
}

}  // namespace ribbon
