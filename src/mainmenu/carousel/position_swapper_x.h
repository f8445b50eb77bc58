#pragma once

#include <optional>

#include "core/events/mainmenu_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"

namespace ribbon {

struct PositionSwapperXData : IEntityDependedOnResolution {
  float DistanceBetween = 0;

  void GetRequiredPosSettings() override {
    DistanceBetween = GetPosSettings().mainMenuSettings.distanceBetweenDollsX;
  }
};

// Keeps the dolls in a row, one spacing apart. Every move of the row, by finger, snap or spin, is an
// `OnDragged`.
class PositionSwapperX : public IPositionSwapperX {
 public:
  explicit PositionSwapperX(Ref<ICreatedDollsList> dollsList);

  // The first doll stands one spacing left of the centre, and each later one beyond the rightmost.
  void OnDollCreated(Ref<IDollInMainMenu> doll) override;
  void OnDragged(Vec3 dragPos) override;
  void RecalculatePos(const std::list<Ref<IDollInMainMenu>>& dolls, SidesEnum side,
                      Ref<ITransformable> currDoll) override;
  void ShiftUpToInitialDoll(int index) override;

 private:
  void Shift(float offset);
  void FollowRightEnd();

  PositionSwapperXData _data;
  Ref<ICreatedDollsList> _dollsList;
  std::optional<float> _nextPos;
};

}  // namespace ribbon
