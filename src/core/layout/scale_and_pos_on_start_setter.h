#pragma once

#include "core/layout/positions_setting.h"

namespace ribbon {

// Chooses the run's layout by the shape of the screen.
class ScaleAndPosOnStartSetter {
 public:
  static void Init(const PositionsSettings& positionsSettings);
  // Chosen at the first call and kept, whatever the screen does later. Throws before `Init`.
  static const PositionsSetting& GetPositionsSetting();
  // Chooses now.
  static void SetPositionsSetting();
  static std::shared_ptr<PositionsSetting> ChooseDataAccordingResolution();
};

// Whether a world x lies on the screen, of that many units across, or within two units of it.
inline bool IsOnOrNearScreen(float x, float screenWight) {
  const float reach = screenWight / 2 + 2;
  return -reach < x && x < reach;
}

// Whatever takes numbers from the layout.
struct IEntityDependedOnResolution {
  virtual ~IEntityDependedOnResolution() = default;

  static const PositionsSetting& GetPosSettings() { return ScaleAndPosOnStartSetter::GetPositionsSetting(); }
  // Copies the numbers that it needs; called once, by itself or its owner.
  virtual void GetRequiredPosSettings() = 0;
};

}  // namespace ribbon
