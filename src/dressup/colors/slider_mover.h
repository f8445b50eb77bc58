#pragma once

#include "core/events/dressup_events.h"
#include "dressup/colors/slider.h"

namespace ribbon {

// Passes a drag on to the slider on which it began.
class SliderMover final : public ISliderMover {
 public:
  Ref<EntityBehaviour> SetEntity(Ref<Slider> slider) override {
    _lastHueSlider = slider;
    return slider->sliderHandle;
  }

  void OnBeginDrag(Vec3) override {}
  void OnDrag(Vec3 deviation) override { _lastHueSlider->OnDrag(deviation); }
  void OnEndDrag(Vec3) override {}

 private:
  // Whichever of the three it is.
  Ref<Slider> _lastHueSlider;
};

}  // namespace ribbon
