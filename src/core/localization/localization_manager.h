#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/localization_events.h"
#include "core/localization/languages.h"
#include "core/localization/translation.h"

namespace ribbon {

// Holds the current language, and keeps the registered texts in it.
//
// Fields: languages.
class LocalizationManager : public Subscribed<>, public ILocalizationManager {
 public:
  std::shared_ptr<Language> CurrLanguage() const override { return _currLanguage; }
  const Translation& CurrTranslation() const { return _currTranslation; }
  void RegisterElementInList(Ref<ILocalizationElement> element) override;
  void UnRegisterElementInList(Ref<ILocalizationElement> element) override;
  void OnSwapLanguage(int index) override;
  std::shared_ptr<Languages> GetAllLanguages() const override { return languages; }
  void SetNameToDoll(Ref<IDollInMainMenu> doll) override;
  std::string GetText(const std::string& localizationKeys) const override {
    return _currTranslation.GetText(localizationKeys);
  }

  // Gives the element its font, its text and its notice, as far as it takes them.
  void CheckAndSetEvent(ILocalizationElement& element);

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  int FirstLanguageIndex() const;
  bool HasLanguage(int index) const;
  void SetLanguage(int index);
  void RenameDolls();

  std::shared_ptr<Languages> languages = std::make_shared<Languages>();
  std::shared_ptr<Language> _currLanguage;
  Translation _currTranslation;
  std::vector<Ref<ILocalizationElement>> _elements;
  TranslateSerialization _translateSerialization;
};

}  // namespace ribbon
