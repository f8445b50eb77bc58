/*
 * Heals the circles under both eyes as one blemish while tracking which eyes are still free for
 * treatment. Awake takes two points from the shared lists and builds a target box around each; a
 * side taken through RemoveFromPointList stops being a target until the healing is reported.
 */
#include "skincare/blemishes/bad_circle.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "skincare/blemishes/spawn_places.h"

namespace ribbon {

bool BadCircle::InArea(Vec2 cursorPos) const {
  return (IsFree(SidesEnum::LeftSide) && _boundsLeft.Contains(cursorPos)) ||
         (IsFree(SidesEnum::RightSide) && _boundsRight.Contains(cursorPos));
}

void BadCircle::RemoveFromPointList(Ref<ISomethingBadOnFacePointWithSide> point) {
  RemoveFromPointList(point->Side());
  Log(std::to_string(_freeSides.size()));
}

// Once the circles are healed, a further call skips the fade but still runs the report, which
// frees the sides again.
void BadCircle::SlowDestroy(float timeInSeconds) {
  ReportHealingAfter(timeInSeconds).Forget();
  if (!_isDestroyedNow) TweenFade(*spriteRenderer, 0, timeInSeconds);
}

void BadCircle::Awake() {
  BadOnFace::Awake();
  const std::type_index kind = typeid(PointOfTreatmentWithCucumbersOrPatches);
  const auto points = EventBus::Query(&IBadAreasAndPointsList::PointsWithSide).at(kind);
  if (points.size() != 2) throw ArgumentError("dark circles need two treatment points");
  _leftPoint = FirstOnSide(points, SidesEnum::LeftSide);
  _rightPoint = FirstOnSide(points, SidesEnum::RightSide);
  // Twice the margin: the default of 0.5 by 0.5 passes 1 by 1. The boxes are fixed here and do not
  // follow a point that moves later.
  _boundsLeft = Rect::Around(Vec2(_leftPoint->Transform().Position()), 2.f * boxAreaSize);
  _boundsRight = Rect::Around(Vec2(_rightPoint->Transform().Position()), 2.f * boxAreaSize);
  // Sent last, because it empties the list that the points were copied from.
  EventBus::Send(&IBadAreasAndPointsList::OnCreateInPointWithSideBadOnFace, kind);
}

bool BadCircle::IsFree(SidesEnum side) const { return std::ranges::count(_freeSides, side) > 0; }

Task<> BadCircle::ReportHealingAfter(float seconds) {
  co_await Delay(seconds);
  // First, because the report asks whether the screen is clean.
  _isDestroyedNow = true;
  // Sent by hand because the node is not destroyed here, so the report from OnDestroy does not
  // come at this time.
  EventBus::Send(&ISomethingBadOnFaceList::RemoveSomethingBad, this, false);
  for (const SidesEnum side : {SidesEnum::LeftSide, SidesEnum::RightSide}) {
    // Adds only what is missing, so no side is listed twice: with the left side taken, [Right]
    // becomes [Right, Left].
    if (!IsFree(side)) _freeSides.push_back(side);
  }
}

}  // namespace ribbon
