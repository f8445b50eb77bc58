#pragma once

#include "core/events/mainmenu_events.h"

namespace ribbon {

struct CalculatorScrollDeviationData {
  // The longest drag that counts as a swipe.
  float AllowableCountSecond = 0.3f;
};

// Chooses the doll at which a drag ends: the nearest after a slow drag, and one further for every three units
// of a swipe.
class CalculatorScrollDeviation : public ICalculatorScrollDeviation {
 public:
  explicit CalculatorScrollDeviation(CalculatorScrollDeviationData data) : _data(data) {}

  void OnBeginningDragging(Vec2 startPos) override;
  void OnDragEnded(Vec2 posEnd) override;

  static SidesEnum DefineSide(bool isTimeDragMoreWhenAllowable, float dollPosX, float shift);

 private:
  CalculatorScrollDeviationData _data;
  Vec2 _startPos;
  // When the drag began.
  double _draggingTime = 0;
};

}  // namespace ribbon
