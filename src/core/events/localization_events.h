#pragma once

#include <memory>
#include <string>

#include "core/bus/event_bus.h"

namespace ribbon {

struct IDollInMainMenu;
struct ILocalizationElement;
struct Language;
struct Languages;

struct ILocalizationManager : EventInterface<ILocalizationManager> {
  virtual std::shared_ptr<Language> CurrLanguage() const = 0;
  // The element is brought up to date at once, and again after every change of language.
  virtual void RegisterElementInList(Ref<ILocalizationElement> element) = 0;
  virtual void UnRegisterElementInList(Ref<ILocalizationElement> element) = 0;
  // Saving the index is up to the caller.
  virtual void OnSwapLanguage(int index) = 0;
  virtual std::shared_ptr<Languages> GetAllLanguages() const = 0;
  virtual void SetNameToDoll(Ref<IDollInMainMenu> doll) = 0;
  // Throws `ArgumentError` for a key that the table lacks.
  virtual std::string GetText(const std::string& localizationKeys) const = 0;
};

}  // namespace ribbon
