#pragma once

#include "core/ui/custom_button.h"
#include "dressup/colors/color_in_hvs.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/skeleton/skeleton.h"

namespace ribbon {

// The numbered button of one colour zone.
class ChoseColorNumberButtons final : public CustomButton {
 public:
  Ref<Text> text;
  std::vector<Ref<Slot>> AttachmentSlots;
  // The worn item's own; null for a zone without a preset or a slot.
  std::shared_ptr<ColorInHVS> ColorInHvs;

  void OnClick() override;
  void ClickWithoutSound() override { OnClick(); }
  void ToDefaultState();
  // Lets the next click count even if this is the current zone.
  void OnSetNewItem() { _isActiveNow = false; }

  void DeclareFields(Fields& fields) override;

 private:
  void ShowState(bool isActive);

  std::shared_ptr<Sprite> activeSprite;
  std::shared_ptr<Sprite> defaultSprite;
  Color _textActiveColor;
  Color _textDefaultColor;
  bool _isActiveNow = false;
};

class ButtonClosePalette final : public CustomButton {
  void OnClick() override;
};

}  // namespace ribbon
