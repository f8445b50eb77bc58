/*
 * Runs the shower while it is dragged. Picking it up turns and shifts the tool, measures where its
 * water lands and starts RunWater, which makes a drop, waits and repeats. Letting go stops the
 * water and sends the tool home, where its angle and picture are reset. _isShowerOn pairs the
 * start and stop sounds.
 */
#include "skincare/tools/shower.h"

#include "core/entities/entity_creator.h"
#include "core/events/audio_events.h"
#include "engine/base/random.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

namespace {

constexpr float kTurnBackSeconds = 0.5f;
// A drop fades just to this alpha, and is destroyed when its move completes.
constexpr float kLandedDropAlpha = 0.2f;

}  // namespace

void DropOfWater::Drip(Vec2 target) {
  TweenLocalMove(node(), target, dripTime).OnComplete(this, [this] { node().Destroy(); });
  TweenScale(node(), scaleOnEnd, dripTime);
  TweenFade(*spriteRenderer, kLandedDropAlpha, dripTime);
}

void DropOfWater::DeclareFields(Fields& fields) {
  fields("dripTime", dripTime);
  fields("scaleOnEnd", scaleOnEnd);
  fields("spriteRenderer", spriteRenderer);
  fields("tiltAngle", tiltAngle);
}

void ShowerActive::OnBeginDrag() {
  ToolsActive::OnBeginDrag();
  CloseEyesDoll();
  // The turn and both shifts come before OffsetTo, which measures world positions; an offset taken
  // earlier would miss the pose used in the hand.
  ImmediateRotation(_angle);
  pointForOffset->node().SetLocalPosition(Vec3(_posPointWhenDrag, 0));
  spriteRenderer->node().SetLocalPosition(_posWhenDrag);
  OffsetForPoint = OffsetTo(pointForOffset->node());
  if (!_isShowerOn) _water = Routine(RunWater());
}

void ShowerActive::OnEndDrag(ToolsMoverData data, Ref<FaceCareToolOnTable> toolOnTable) {
  // This comes first because it marks the tool as no longer dragged and as flying. The turn back
  // and the centring below check those flags, and would otherwise leave the tool as it is.
  ToolsActive::OnEndDrag(data, toolOnTable);
  OpenEyes();
  StopWater();
  GradualRotation(0, kTurnBackSeconds);
  RaiseIfHeard<IMask>([](IMask& mask) { mask.OnShowerOff(); });
  CenterSpriteAfterFlight().Forget();
}

void ShowerActive::FightAgainst(Vec2) {
  EventBus::Send(&ICurrentSomethingBadOnFace::OnFightAgainstBadOnFace);
  // The point sent is where the water lands, not the blemish position passed in.
  EventBus::Send(&IColoringRawImage::ToDefaultState, Vec2(pointForOffset->node().Position()));
}

// Stores the layout without applying it: the angle and positions take effect at the next pick-up,
// the drop's tilt and interval from the next drop on.
void ShowerActive::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().skinCareSettings;
  _posPointWhenDrag = layout.posPointOffset;
  _angle = layout.angleWhenDrag;
  _posWhenDrag = layout.showerPosWhenDrag;
  _tiltAngleWaterDrop = layout.angleWaterDrop;
  _timeToCreateDrop = layout.timeCreateNewDrop;
}

void ShowerActive::DeclareFields(Fields& fields) {
  ToolsActive::DeclareFields(fields);
  fields("dropOfWater", dropOfWater);
  fields("pointForOffset", pointForOffset);
  fields("showerArea", showerArea);
}

Task<> ShowerActive::RunWater() {
  // A drop that fails ends the water, and its sound with it.
  const auto stop = OnScopeExit(*this, [this] { StopWater(); });
  _isShowerOn = true;
  EventBus::Send(&IAudioManger::OnPickShower);
  for (;;) {
    CreateDrop();
    co_await Delay(_timeToCreateDrop);
  }
}

void ShowerActive::StopWater() {
  _water.Stop();
  // The end of a drag, the tool's destruction and RunWater's guard all lead here. The exchange
  // lets just the first of them send the stop sound.
  if (std::exchange(_isShowerOn, false)) EventBus::Send(&IAudioManger::OnDropShower);
}

void ShowerActive::CreateDrop() {
  const Rect area = showerArea->LocalBounds();
  // The same scatter is added to start and target, so drops fall in parallel. With scatter (0.5,
  // 0), the area at (0, 1) and the landing point at (0, -3), a drop goes from (0.5, 1) to (0.5,
  // -3). Both local positions are read as points in the sprite node's space, the drop's parent.
  const Vec2 scatter{Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
  const Ref<DropOfWater> drop = EntityCreator::CreateEntity(dropOfWater, &spriteRenderer->node());
  drop->node().SetLocalPosition(scatter + Vec2(showerArea->node().LocalPosition()));
  drop->node().SetRotation({0, 0, _tiltAngleWaterDrop});
  drop->Drip(scatter + Vec2(pointForOffset->node().LocalPosition()));
}

}  // namespace ribbon
