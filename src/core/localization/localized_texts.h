#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/localization/localization_element.h"

namespace engine {
class Text;
}

namespace ribbon {

// The base of the components that stand beside a `Text`.
class TMPProText : public EntityBehaviour {
 public:
  Ref<Text> TextField() const;
};

// Follows the language while it is enabled.
class TMPProTextGettingEvent : public TMPProText, public virtual ILocalizationElement {
 protected:
  void OnEnable() override { SubscribeOnLanguageChange(); }
  void OnDisable() override { UnSubscribeOnLanguageChange(); }
};

// Takes the language's font; its words are its owner's business.
//
// Fields: textType (DefaultText).
class TMPProWithFont : public TMPProTextGettingEvent, public IDependentFromFont, public ITextSettable {
 public:
  ribbon::TextType TextType() const override { return textType; }
  void SetFont(std::shared_ptr<Font> font) override;
  void SetText(const std::string& text) override;

  void DeclareFields(Fields& fields) override;

 private:
  ribbon::TextType textType = ribbon::TextType::DefaultText;
};

// The label of a switch. It keeps the two halves of "on|off", and its owner shows one of them.
class TMPProWithFontOnOff : public TMPProWithFont {
 public:
  // Throws `ArgumentError` unless there are two halves.
  void SetText(const std::string& text) override;
  const std::string& TextOn() const { return _textOn; }
  const std::string& TextOff() const { return _textOff; }

 private:
  std::string _textOn;
  std::string _textOff;
};

// A translated text: "TMPProWithTextAndFont": {"key": "key.music", "textType": "Header"}. Without a key, the
// words typed into the `Text` are the key, and show for a frame.
class TMPProWithTextAndFont : public TMPProWithFont, public IDependentFromText {
 public:
  const std::string& LocalizationKey() const override { return _key; }
  void SetText(const std::string& text) override { TMPProWithFont::SetText(text); }

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  std::string _key;
};

}  // namespace ribbon
