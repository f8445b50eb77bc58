/*
 * Times and measures a drag from its two ends, turns it into a number of dolls to advance, and
 * asks the movement controller to bring the chosen doll in. A drag's start stops any movement
 * under way, so the row obeys the finger alone.
 */
#include "mainmenu/carousel/calculator_scroll_deviation.h"

#include <cmath>

#include "core/bus/event_bus.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"
#include "mainmenu/carousel/sides.h"

namespace ribbon {
namespace {
constexpr float kSwipePerDoll = 3;
}

void CalculatorScrollDeviation::OnBeginningDragging(Vec2 startPos) {
  _draggingTime = Clock::Now();
  _startPos = startPos;
  EventBus::Send(&IMoveCoroutineController::StopMoveCoroutine);
}

void CalculatorScrollDeviation::OnDragEnded(Vec2 posEnd) {
  const bool isSlow = Clock::Now() - _draggingTime > _data.AllowableCountSecond;
  // A quick shift of 7 gives 2.33, so two dolls; 4.5 gives 1.5, which also rounds to two, while
  // 1.5 gives 0.5 and rounds to none.
  const float shift = posEnd.x - _startPos.x;
  // Halves go to the even number.
  const int offset = isSlow ? 0 : static_cast<int>(std::lrint(shift / kSwipePerDoll));
  const Ref<ITransformable> doll = EventBus::Query(&ICreatedDollsController::FindNewMainDoll, offset);
  if (!doll) return;
  EventBus::Send(&IMoveCoroutineController::StartMoveCoroutine, doll,
                 DefineSide(isSlow, doll->Transform().Position().x, shift));
}

SidesEnum CalculatorScrollDeviation::DefineSide(bool isTimeDragMoreWhenAllowable, float dollPosX,
                                                float shift) {
  return isTimeDragMoreWhenAllowable || std::abs(shift) < kSwipePerDoll / 2 ? SideOf(dollPosX)
                                                                            : ArrivingSide(shift);
}

}  // namespace ribbon
