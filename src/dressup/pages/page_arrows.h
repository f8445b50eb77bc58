#pragma once

#include "core/layout/scale_and_pos_on_start_setter.h"
#include "core/ui/custom_button.h"
#include "engine/scene/template.h"

namespace ribbon {

// An arrow beside the category buttons. It steps like a top button.
class LeftRightButton : public CustomButton {
 public:
  // Fades it out and stops it catching taps, or the reverse.
  void SetInvisibleState(bool isInvisible);
  void DeclareFields(Fields& fields) override;

 private:
  float _timeChangeState = 0.15f;
  Tween _fade;
};

class LeftBtn final : public LeftRightButton {
  void OnClick() override;
};

class RightBtn final : public LeftRightButton {
  void OnClick() override;
};

// The box of a button of the row in its parent's space, were it resting at that x.
Rect RestingBounds(const CustomButton& button, float localX);

struct LeftRightButtonHandlerData : IEntityDependedOnResolution {
  Prefab<LeftBtn> leftBtn;
  Prefab<RightBtn> rightBtn;
  // From the layout.
  float Scale = 1;
  float OffsetForNextPrevBtn = 0;

  void GetRequiredPosSettings() override;
  void DeclareFields(Fields& fields);
};

// The two arrows of one doll's visit.
class LeftRightButtonHandler {
 public:
  LeftRightButtonHandler(LeftRightButtonHandlerData data, const Ref<Node>& parent);

  // Beside the first and the last button.
  void SetPositionsToNextPrevButtons(float leftPos, float rightPos) const;
  void SetActive(bool isLeftActive, bool isRightActive) const;
  // Of the arrows that are switched on, in their parent's space; empty when neither is.
  Rect ShownBounds() const;
  void ShiftX(float shift) const;
  void SetInvisibleState(bool isInvisible) const;
  void Destroy() const;

 private:
  LeftRightButtonHandlerData _data;
  Ref<LeftBtn> leftBtn;
  Ref<RightBtn> rightBtn;
};

}  // namespace ribbon
