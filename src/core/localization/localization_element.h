#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/base/object.h"

namespace engine {
class Font;
}

namespace ribbon {

enum class TextType { Header = 0, DefaultText = 1 };

// Whatever follows the language. It implements one or more of the three interfaces below.
struct ILocalizationElement : virtual Object {
  // Both take effect a frame later.
  void SubscribeOnLanguageChange();
  void UnSubscribeOnLanguageChange();
};

struct IDependentFromFont : virtual ILocalizationElement {
  virtual ribbon::TextType TextType() const = 0;
  virtual void SetFont(std::shared_ptr<Font> font) = 0;
};

struct IDependentFromText : virtual ILocalizationElement {
  virtual const std::string& LocalizationKey() const = 0;
  virtual void SetText(const std::string& newText) = 0;
};

struct IGettingEventThenLanguageChanged : virtual ILocalizationElement {
  // Also called once on registration.
  virtual void OnChangeLanguage() = 0;
};

struct ITextSettable : virtual Object {
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace ribbon
