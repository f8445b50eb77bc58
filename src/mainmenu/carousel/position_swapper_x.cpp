/*
 * Owns the dolls' x positions and leaves their y alone. New dolls are appended at `_nextPos`;
 * drags are cut into short shifts, each of which moves the row, rescales it and announces the doll
 * nearest the centre. Whatever moves the row must end with `FollowRightEnd`, or the next doll
 * created would land in the wrong place.
 */
#include "mainmenu/carousel/position_swapper_x.h"

#include <algorithm>
#include <cmath>

#include "core/bus/event_bus.h"
#include "engine/scene/node.h"
#include "mainmenu/carousel/sides.h"

namespace ribbon {
namespace {

float XOf(const ITransformable& doll) { return doll.Transform().Position().x; }

void SetX(const ITransformable& doll, float x) {
  Node& node = doll.Transform();
  node.SetPosition(Vec2(x, node.Position().y));
}

}  // namespace

PositionSwapperX::PositionSwapperX(Ref<ICreatedDollsList> dollsList) : _dollsList(std::move(dollsList)) {
  _data.GetRequiredPosSettings();
}

void PositionSwapperX::OnDollCreated(Ref<IDollInMainMenu> doll) {
  // With a spacing of 4, the first three dolls stand at -4, 0 and 4.
  const float x = _nextPos.value_or(-_data.DistanceBetween);
  SetX(*doll, x);
  _nextPos = x + _data.DistanceBetween;
}

// The row wraps by one doll for each that passes the centre, so none may be skipped: it would fall behind,
// and in the end leave the screen for good.
void PositionSwapperX::OnDragged(Vec3 dragPos) {
  // Keeps each step shorter than one spacing: a drag of 10 at a spacing of 4 becomes three shifts
  // of 3.33.
  const int steps = 1 + static_cast<int>(std::abs(dragPos.x) / _data.DistanceBetween);
  for (int step = 0; step < steps; ++step) Shift(dragPos.x / static_cast<float>(steps));
}

void PositionSwapperX::Shift(float offset) {
  Ref<IDollInMainMenu> nearest;
  for (const Ref<IDollInMainMenu>& doll : _dollsList->DollsInMainMenu()) {
    SetX(*doll, XOf(*doll) + offset);
    doll->EnableDisableAnim();
    EventBus::Send(&IDollScaleSwapper::OnMoveDoll, Ref<ITransformable>(doll), false);
    // On a tie the earlier doll in the list stays the nearest.
    if (!nearest || std::abs(XOf(*doll)) < std::abs(XOf(*nearest))) nearest = doll;
  }
  if (!nearest) return;
  FollowRightEnd();
  EventBus::Send(&ICreatedDollsController::OnMainDollIndexChanged, nearest, ArrivingSide(offset));
}

void PositionSwapperX::RecalculatePos(const std::list<Ref<IDollInMainMenu>>& dolls, SidesEnum side,
                                      Ref<ITransformable> currDoll) {
  // Lays the given dolls outwards from `currDoll`, which stays put: from x = 8 leftwards at
  // spacing 4, they go to 4, then 0.
  const float spacing = side == SidesEnum::LeftSide ? -_data.DistanceBetween : _data.DistanceBetween;
  float x = XOf(*currDoll);
  for (const Ref<IDollInMainMenu>& doll : dolls) SetX(*doll, x += spacing);
  FollowRightEnd();
}

void PositionSwapperX::ShiftUpToInitialDoll(int index) {
  const std::vector<Ref<IDollInMainMenu>>& dolls = _dollsList->DollsInMainMenu();
  // Read before the loop, which moves this doll to 0 too. An index out of range throws.
  const float shift = XOf(*dolls.at(index));
  for (const Ref<IDollInMainMenu>& doll : dolls) {
    SetX(*doll, XOf(*doll) - shift);
    EventBus::Send(&IDollScaleSwapper::OnMoveDoll, Ref<ITransformable>(doll), true);
  }
  FollowRightEnd();
}

// Needs at least one doll, as it reads the last in the linked list, which must be the rightmost.
void PositionSwapperX::FollowRightEnd() {
  _nextPos = XOf(*_dollsList->DollsLinkedList().back()) + _data.DistanceBetween;
}

}  // namespace ribbon
