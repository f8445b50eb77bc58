#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "dressup/colors/palette_buttons.h"
#include "dressup/colors/slider.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace ribbon {

// A panel that slides between a point outside the screen and one inside.
class EntityWithHideAndShowPointBehaviour : public EntityBehaviour, public IEntityDependedOnResolution {
 public:
  // Both are true when the panel starts to move.
  bool ShowComponents();
  bool HideComponents() { return SetParentAndMoveToZeroPoint(*hidePoint); }
  void KillTwin() const { _moveTwin.Kill(); }

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields) override;

 private:
  bool SetParentAndMoveToZeroPoint(Node& parent);

  float timeForMove = 0.5f;
  Ref<Node> hidePoint;
  Ref<Node> showPoint;
  // What slides.
  Ref<Node> data;
  Tween _moveTwin;
  bool _isGetRequiredData = false;
};

class LeftSlidersWithCloseAndColorButtons final : public EntityWithHideAndShowPointBehaviour {
 public:
  Ref<HueSlider> hueSlider;
  Ref<ButtonClosePalette> buttonClosePalette;
  // Where the zone buttons go.
  std::vector<Ref<Node>> buttonNumbersPos;

  void DeclareFields(Fields& fields) override;
};

class RightSliders final : public EntityWithHideAndShowPointBehaviour {
 public:
  Ref<SaturationSlider> saturationSlider;
  Ref<ValueSlider> valueSlider;

  void DeclareFields(Fields& fields) override;
};

struct SlidersControllerData {
  Ref<LeftSlidersWithCloseAndColorButtons> leftSlidersWithCloseAndColorAndColorButtons;
  Ref<RightSliders> rightSliders;
  Prefab<ChoseColorNumberButtons> choseColorNumberButtons;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
