/*
 * Chooses the language at the start, loads its table, and brings the registered elements into line
 * with it. An element is set once when it registers and again at each swap. A swap first replaces
 * the language and its table, then updates the elements, then the dolls' names, and sends its
 * notice last, so that receivers already find the new language.
 */
#include "core/localization/localization_manager.h"

#include <algorithm>

#include "core/events/mainmenu_events.h"
#include "core/events/services_events.h"
#include "core/saved/game_data_manager.h"
#include "device/device.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void LocalizationManager::DeclareFields(Fields& fields) { fields("languages", languages); }

// Done in Awake because CheckAndSetEvent throws while there is no current language.
void LocalizationManager::Awake() { SetLanguage(FirstLanguageIndex()); }

void LocalizationManager::Start() {
  EventBus::RaiseEventAfterObjectInitialize<IDollNameTitle>(
      [self = Ref<LocalizationManager>(this)](IDollNameTitle& title) {
        // The action may run after this manager has been destroyed, so it holds a Ref and tests it
        // instead of using a bare this.
        if (self && self->_currLanguage) title.OnLanguageSwap(self->_currLanguage->FontFor(TextType::Header));
      });
}

// The saved language, or without one the device's; failing that English, or the first of the list.
int LocalizationManager::FirstLanguageIndex() const {
  // For a name that is not in the list this gives the list's size, an index that HasLanguage
  // refuses: with 5 languages, a missing one gives 5.
  const auto indexOf = [&all = languages->languages](SystemLanguage name) {
    return static_cast<int>(std::ranges::find(all, name, &Language::name) - all.begin());
  };
  const int wanted = GameDataManager::CheckLanguages().value_or(indexOf(device::Language()));
  for (const int index : {wanted, indexOf(SystemLanguage::English)}) {
    if (HasLanguage(index)) return index;
  }
  // Also the answer for an empty list, where SetLanguage then throws OutOfRangeError.
  return 0;
}

bool LocalizationManager::HasLanguage(int index) const {
  // std::ssize is signed, so both comparisons are between signed numbers.
  return index >= 0 && index < std::ssize(languages->languages);
}

// A table that cannot be read changes nothing.
void LocalizationManager::SetLanguage(int index) {
  if (!HasLanguage(index)) throw OutOfRangeError("there is no language " + std::to_string(index));
  const std::shared_ptr<Language>& language = languages->languages[index];
  if (!language->translate) throw NullReferenceError("the language has no translation table");
  // Serialize throws before anything is assigned, so the old table and the old language stay
  // together.
  _currTranslation = _translateSerialization.Serialize(*language->translate);
  _currLanguage = language;
}

void LocalizationManager::RegisterElementInList(Ref<ILocalizationElement> element) {
  // A destroyed element does not live to unregister.
  std::erase(_elements, nullptr);
  // Duplicates are not filtered out: an element registered twice is updated twice at each swap,
  // and unregistering removes one entry.
  _elements.push_back(element);
  CheckAndSetEvent(*element);
}

void LocalizationManager::UnRegisterElementInList(Ref<ILocalizationElement> element) {
  if (const auto entry = std::ranges::find(_elements, element); entry != _elements.end())
    _elements.erase(entry);
}

void LocalizationManager::CheckAndSetEvent(ILocalizationElement& element) {
  if (!_currLanguage) throw NullReferenceError("there is no current language");
  // The three tests are independent, since one element may implement several of the interfaces.
  // The notice comes last, when the font and the text are already new.
  if (auto* styled = dynamic_cast<IDependentFromFont*>(&element)) {
    styled->SetFont(_currLanguage->FontFor(styled->TextType()));
  }
  if (auto* worded = dynamic_cast<IDependentFromText*>(&element))
    worded->SetText(GetText(worded->LocalizationKey()));
  if (auto* listener = dynamic_cast<IGettingEventThenLanguageChanged*>(&element))
    listener->OnChangeLanguage();
}

// One missing text, font or name must not leave the rest of the game in the old language.
void LocalizationManager::OnSwapLanguage(int index) {
  SetLanguage(index);
  // Walks a copy, because an element's reaction may register or unregister others and so change
  // _elements. One destroyed on the way shows as null and is skipped.
  for (const Ref<ILocalizationElement>& element : std::vector(_elements)) {
    if (element) RunLogged([&] { CheckAndSetEvent(*element); });
  }
  RunLogged([&] { RenameDolls(); });
  EventBus::Send(&INotificationsManager::OnChangeLanguage);
}

void LocalizationManager::RenameDolls() {
  for (const Ref<IDollInMainMenu>& doll : EventBus::Query(&ICreatedDollsList::DollsInMainMenu)) {
    // Each doll is guarded separately, so a failure in one does not keep the rest, or the title
    // below, from changing.
    if (doll) RunLogged([&] { SetNameToDoll(doll); });
  }
  EventBus::Send(&IDollNameTitle::OnLanguageSwap, _currLanguage->FontFor(TextType::Header));
}

void LocalizationManager::SetNameToDoll(Ref<IDollInMainMenu> doll) {
  doll->SetLocalizationName(_currLanguage ? _currLanguage->name : SystemLanguage::English);
}

}  // namespace ribbon
