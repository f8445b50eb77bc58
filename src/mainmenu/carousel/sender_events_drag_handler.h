#pragma once

#include "core/events/mainmenu_events.h"

namespace ribbon::MainMenu {

// What a drag on the carousel moves: the row follows the finger, and the two ends of the drag decide where it
// comes to rest.
class SenderEventsDragHandler : public ISenderEventsDragHandlerInMainMenu {
 public:
  SenderEventsDragHandler(Ref<ICalculatorScrollDeviation> calculator, Ref<IPositionSwapperX> posSwapper)
      : _calculatorScrollDeviation(std::move(calculator)), _posSwapper(std::move(posSwapper)) {}

  void OnBeginDrag(Vec3 position) override {
    _calculatorScrollDeviation->OnBeginningDragging(Vec2(position));
  }
  void OnDrag(Vec3 delta) override { _posSwapper->OnDragged(delta); }
  void OnEndDrag(Vec3 position) override { _calculatorScrollDeviation->OnDragEnded(Vec2(position)); }

 private:
  Ref<ICalculatorScrollDeviation> _calculatorScrollDeviation;
  Ref<IPositionSwapperX> _posSwapper;
};

}  // namespace ribbon::MainMenu
