#pragma once

#include "core/ui/custom_button.h"
#include "dressup/wardrobe/wardrobe_settings.h"

namespace ribbon {

// A category button.
class MiddleButton final : public CustomButton {
 public:
  // Where it rests on this page.
  float LocalPosX = 0;

  void SetImagesAndSlot(const CategoryWithButtons& slot);
  Category GetCategory() const { return _slot.value().category; }

  void OnClick() override;
  void ClickWithoutSound() override { OnClick(); }
  void OnClickAnotherButton();

 private:
  std::optional<CategoryWithButtons> _slot;
};

}  // namespace ribbon
