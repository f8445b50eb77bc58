/*
 * Drives the row through small `OnDragged` shifts, one per fixed step, from a single routine that
 * is either a snap or a spin. Each start first stops the routine already running, so two never
 * push the row at once. Since the shifts take the same path as a finger's drag, wrapping, scaling
 * and the choice of main doll keep working during them.
 */
#include "mainmenu/carousel/move_move_coroutine_controller.h"

#include <algorithm>
#include <cmath>

#include "core/bus/event_bus.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/waits.h"
#include "mainmenu/carousel/sides.h"

namespace ribbon {
namespace {

constexpr float kCloseEnough = 0.1f;
constexpr float kSpacingsPerSpin = 12;

void ShiftRow(float offset) { EventBus::Send(&IPositionSwapperX::OnDragged, Vec3(offset, 0, 0)); }

}  // namespace

void MoveCoroutineControllerData::DeclareFields(Fields& fields) {
  fields("firstLaunchStartSpeed", firstLaunchStartSpeed);
  fields("firstLaunchEndSpeed", firstLaunchEndSpeed);
  fields("normalSpeed", normalSpeed);
}

void MoveMoveCoroutineController::Init(const MoveCoroutineControllerData& data) {
  _data = data;
  // Comes after the copy, because the spacing is taken from the layout and would otherwise be
  // overwritten.
  _data.GetRequiredPosSettings();
}

bool MoveMoveCoroutineController::OnClickOnDoll(Ref<ITransformable> doll) {
  // A click redirects a row in motion; on a resting row it does nothing here and returns false.
  if (!IsMoving()) return false;
  StartMoveCoroutine(doll, SideOf(doll->Transform().Position().x));
  return true;
}

void MoveMoveCoroutineController::StartMoveCoroutine(Ref<ITransformable> newMainDoll, SidesEnum) {
  StopMoveCoroutine();
  _moveCoroutine = StartRoutine(Snap(newMainDoll));
}

void MoveMoveCoroutineController::StartMoveOnStartGame() {
  StopMoveCoroutine();
  const std::size_t count = EventBus::Query(&ICreatedDollsList::DollsInMainMenu).size();
  if (count >= kShortestEndlessRow) {
    _moveCoroutine = StartRoutine(Spin());
  } else if (count > 0) {
    CentreNearestDoll();
  }
}

// In place of a spin that would carry a short row out of view.
void MoveMoveCoroutineController::CentreNearestDoll() {
  // A shift of zero moves no doll, yet makes the row rescale and report its nearest doll as the
  // main one, which the query below asks for.
  ShiftRow(0);
  const Ref<IDollInMainMenu> nearest = EventBus::Query(&ICreatedDollsController::MainDoll);
  // The first doll is the main one from the start, without ever having been announced.
  EventBus::Send(&IDollNameTitle::OnMainDollSwap, nearest->CurrentName());
  StartMoveCoroutine(nearest, SideOf(nearest->Transform().Position().x));
}

Task<> MoveMoveCoroutineController::Snap(Ref<ITransformable> doll) {
  // When a placeholder gives way to its doll on the way, she has become the child of its node.
  const Ref<Node> holder = &doll->Transform();
  for (;;) {
    const Ref<ITransformable> target = doll ? doll : holder->GetComponentInChildren<ITransformable>();
    const float x = target->Transform().Position().x;
    if (std::abs(x) <= kCloseEnough) co_return;
    // Covers a fixed share of the remaining distance, so the doll slows as it arrives: at a share
    // of 0.12, x = 5 moves by 0.6. The cap of 1 prevents overshooting.
    ShiftRow(-x * std::min(_data.normalSpeed * Clock::kFixedDeltaTime, 1.f));
    co_await FixedStep();
  }
}

Task<> MoveMoveCoroutineController::Spin() {
  const float distance = kSpacingsPerSpin * _data.distanceBetweenDolls;
  // With no spacing the distance is 0 and the spin ends before its first step.
  for (float done = 0; distance - done >= kCloseEnough;) {
    // With the default factors the speed falls from 10 to 3 times normal, passing 6.5 halfway.
    const float factor = std::lerp(_data.firstLaunchStartSpeed, _data.firstLaunchEndSpeed, done / distance);
    const float step = Clock::kFixedDeltaTime * _data.normalSpeed * factor;
    ShiftRow(-step);
    done += std::abs(step);
    co_await FixedStep();
  }
}

}  // namespace ribbon
