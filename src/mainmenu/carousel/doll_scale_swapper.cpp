/*
 * Sets a doll's scale from its distance to the centre, at once for ordinary moves and after a
 * frame's wait on a first start.
 */
#include "mainmenu/carousel/doll_scale_swapper.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

namespace ribbon {

void DollScaleSwapperData::GetRequiredPosSettings() {
  const auto& layout = GetPosSettings().mainMenuSettings;
  NormalScale = layout.normalScale;
  MaxScale = layout.maxScale;
  ScreenWight = layout.screenWight;
}

// With the default values, x = 11 gives 0.9, x = 5.5 gives 1.2 and x = 0 about 1.32.
float DollScaleSwapperData::ScaleAt(float x) const {
  const float nearness = (ScreenWight - std::abs(x)) / ScreenWight;
  // Further out than the width, the root would be of a negative number.
  if (nearness < 0 || nearness > 1) return NormalScale;
  return NormalScale + std::sqrt(2 * nearness) * (MaxScale - NormalScale);
}

void DollScaleSwapper::OnMoveDoll(Ref<ITransformable> doll, bool isFirstStart) {
  if (isFirstStart) return RescaleNextFrame(doll).Forget();
  Rescale(doll->Transform());
}

void DollScaleSwapper::Rescale(Node& doll) const { doll.SetLocalScale(_data.ScaleAt(doll.Position().x)); }

Task<> DollScaleSwapper::RescaleNextFrame(Ref<ITransformable> doll) {
  co_await NextFrame();
  // The doll may have gone during the wait.
  if (doll) Rescale(doll->Transform());
}

}  // namespace ribbon
