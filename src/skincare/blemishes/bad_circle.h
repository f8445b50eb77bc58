/*
 * Declares the blemish that spans both eyes and is healed over a set time. Callers pick a free
 * side, take it with RemoveFromPointList and start the healing with SlowDestroy.
 */
#pragma once

#include "core/events/skincare_events.h"
#include "skincare/blemishes/bad_on_face.h"

namespace ribbon {

// The dark circles under both eyes. They are never struck: two patches or two cucumbers heal them.
class BadCircle final : public Subscribed<BadOnFace>,
                        public IBadCircle,
                        public IBadOnFaceCalledFightOnEndDrag,
                        public IBadOnFaceIgnoredBrushMask {
 public:
  void SetCustomBadCircle(std::shared_ptr<Sprite> sprite) { spriteRenderer->SetSprite(std::move(sprite)); }

  // Only a free eye is a target.
  bool InArea(Vec2 cursorPos) const override;

  // Turns false when the healing time is over, not when the fade begins.
  bool IsActiveNow() const override { return !_isDestroyedNow; }
  // Both points are set in Awake and are not to be used before it.
  Ref<ISomethingBadOnFacePointWithSide> LeftPoint() const override { return _leftPoint; }
  Ref<ISomethingBadOnFacePointWithSide> RightPoint() const override { return _rightPoint; }
  const std::vector<SidesEnum>& FreeSides() const override { return _freeSides; }
  void RemoveFromPointList(Ref<ISomethingBadOnFacePointWithSide> point) override;
  // Marks an eye as taken; taking it twice changes nothing.
  void RemoveFromPointList(SidesEnum side) override { std::erase(_freeSides, side); }
  void SlowDestroy(float timeInSeconds) override;

 private:
  void Awake() override;
  bool IsFree(SidesEnum side) const;
  Task<> ReportHealingAfter(float seconds);

  // Still kept after the shared list has given them up.
  Ref<ISomethingBadOnFacePointWithSide> _leftPoint;
  Ref<ISomethingBadOnFacePointWithSide> _rightPoint;
  bool _isDestroyedNow = false;
  Rect _boundsLeft;
  Rect _boundsRight;
  // Both eyes start free. The order may change as sides are taken and given back, so look for a
  // side by value and not by position.
  std::vector<SidesEnum> _freeSides{SidesEnum::LeftSide, SidesEnum::RightSide};
};

}  // namespace ribbon
