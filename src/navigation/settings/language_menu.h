#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/ui/dropdown.h"

namespace ribbon {

class ChoseLanguageDropDownMenu;

// A drop-down that tells its menu when the list closes, with or without a choice.
class CustomDropDown final : public Dropdown {
 public:
  void InitController(ChoseLanguageDropDownMenu& menu);

 private:
  void DestroyBlocker(Node& blocker) override;

  Ref<ChoseLanguageDropDownMenu> _choseLanguageDropDown;
};

// Fills a drop-down with the languages and their flags, applies the choice, and turns the arrow beside it.
class ChoseLanguageDropDownMenu final : public virtual Object {
 public:
  // Throws `ArgumentError` unless the current language is among the languages.
  ChoseLanguageDropDownMenu(Ref<CustomDropDown> dropdown, std::shared_ptr<Sprite> arrowDown,
                            std::shared_ptr<Sprite> arrowUp, Ref<Image> arrow, float timeBtnAnim);

  void OnChoseLanguage(int index);
  void OnOpenDropDown();
  void OnCloseDropDown();

 private:
  void FillList();

  Ref<CustomDropDown> _dropdown;
  std::shared_ptr<Sprite> _arrowDown;
  std::shared_ptr<Sprite> _arrowUp;
  Ref<Image> _arrow;
  float _timeBtnAnim;
};

}  // namespace ribbon
