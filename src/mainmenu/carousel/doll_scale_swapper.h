#pragma once

#include "core/events/mainmenu_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"

namespace ribbon {

struct DollScaleSwapperData : IEntityDependedOnResolution {
  float NormalScale = 0.9f;
  float MaxScale = 1.2f;
  float ScreenWight = 11;

  void GetRequiredPosSettings() override;
  // `NormalScale` from a screen's width away, `MaxScale` at half of that, and more still at the centre.
  float ScaleAt(float x) const;
};

// Makes dolls grow as they near the centre.
class DollScaleSwapper : public IDollScaleSwapper {
 public:
  DollScaleSwapper() { _data.GetRequiredPosSettings(); }

  // On a first start, a frame later.
  void OnMoveDoll(Ref<ITransformable> doll, bool isFirstStart) override;

 private:
  void Rescale(Node& doll) const;
  Task<> RescaleNextFrame(Ref<ITransformable> doll);

  DollScaleSwapperData _data;
};

}  // namespace ribbon
