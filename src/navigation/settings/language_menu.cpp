/*
 * Fills a drop-down with the known languages and carries a choice through to the saved data and
 * the localization. The position in the language list serves as the option number, the saved value
 * and the argument of the swap, so the three must keep the same order. Opening and closing the
 * list only changes the arrow.
 */
#include "navigation/settings/language_menu.h"

#include <algorithm>

#include "core/events/localization_events.h"
#include "core/localization/languages.h"
#include "core/saved/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "navigation/windows/press_animation.h"

namespace ribbon {

namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

std::shared_ptr<Sprite> FlagOf(const std::string& language, const Sprites& flags) {
  // The sprites are looked up by the language's enum name plus this suffix. A missing flag is
  // logged and leaves the option without a picture.
  const auto flag = std::ranges::find(flags, language + "(Clone)", &Sprite::Name);
  if (flag != flags.end()) return *flag;
  LogError("There is no flag for " + language);
  return nullptr;
}

}  // namespace

void CustomDropDown::InitController(ChoseLanguageDropDownMenu& menu) { _choseLanguageDropDown = &menu; }

void CustomDropDown::DestroyBlocker(Node& blocker) {
  // Runs before the base class removes the blocker. Until `InitController` has been called there
  // is no menu to tell.
  if (_choseLanguageDropDown) _choseLanguageDropDown->OnCloseDropDown();
  Dropdown::DestroyBlocker(blocker);
}

ChoseLanguageDropDownMenu::ChoseLanguageDropDownMenu(Ref<CustomDropDown> dropdown,
                                                     std::shared_ptr<Sprite> arrowDown,
                                                     std::shared_ptr<Sprite> arrowUp, Ref<Image> arrow,
                                                     float timeBtnAnim)
    : _dropdown(std::move(dropdown)),
      _arrowDown(std::move(arrowDown)),
      _arrowUp(std::move(arrowUp)),
      _arrow(std::move(arrow)),
      _timeBtnAnim(timeBtnAnim) {
  _dropdown->InitController(*this);
  FillList();
}

void ChoseLanguageDropDownMenu::FillList() {
  _dropdown->SetOptions({});
  const std::shared_ptr<Languages> all = EventBus::Query(&ILocalizationManager::GetAllLanguages);
  if (!all) throw ArgumentError("ChoseLanguageDropDownMenu");
  const auto current =
      std::ranges::find(all->languages, EventBus::Query(&ILocalizationManager::CurrLanguage));
  // The iterator is turned into the selected index below, so a language outside the list has to
  // stop here.
  if (current == all->languages.end()) throw ArgumentError("ChoseLanguageDropDownMenu");

  const Sprites flags = all->flags ? all->flags->GetSprites() : Sprites();
  std::vector<Dropdown::Option> options;
  for (const std::shared_ptr<Language>& language : all->languages) {
    const std::string name(EnumName(language->name));
    options.push_back({name, FlagOf(name, flags)});
  }
  _dropdown->SetOptions(std::move(options));
  // The selection only mirrors the language already in use; a notification would treat it as a new
  // choice. If the current language is third in the list, the value is 2.
  _dropdown->SetValueWithoutNotify(static_cast<int>(current - all->languages.begin()));
}

void ChoseLanguageDropDownMenu::OnChoseLanguage(int index) {
  // A choice that cannot be saved still holds for this run.
  RunLogged([index] { GameDataManager::SaveNewLanguageIndex(index); });
  EventBus::Send(&ILocalizationManager::OnSwapLanguage, index);
  OnCloseDropDown();
}

void ChoseLanguageDropDownMenu::OnOpenDropDown() { _arrow->SetSprite(_arrowUp); }

void ChoseLanguageDropDownMenu::OnCloseDropDown() {
  if (!_arrow) return;
  // The arrow turns down in the callback of the press animation, not at the moment of closing.
  PressAnimation(*this, &_arrow->node(), _timeBtnAnim, [this] { _arrow->SetSprite(_arrowDown); }).Forget();
}

}  // namespace ribbon
