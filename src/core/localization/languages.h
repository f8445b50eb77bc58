#pragma once

#include <memory>
#include <vector>

#include "core/localization/localization_element.h"
#include "core/types/system_language.h"

namespace engine {
class Fields;
class SpriteAtlas;
}  // namespace engine

namespace ribbon {

struct TextAsset;

struct TextTypeWithFont {
  TextType textType = TextType::Header;
  std::shared_ptr<Font> font;

  void DeclareFields(Fields& fields);
};

struct Language {
  SystemLanguage name = SystemLanguage::English;
  std::vector<TextTypeWithFont> fonts;
  // The translation table.
  std::shared_ptr<TextAsset> translate;

  void DeclareFields(Fields& fields);
  // Throws `ArgumentError` when the language has none for that type.
  std::shared_ptr<Font> FontFor(TextType textType) const;
};

struct Languages {
  // In the order shown to the player, which is also what the saved index refers to.
  std::vector<std::shared_ptr<Language>> languages;
  // One picture for each language, named like it: "English".
  std::shared_ptr<SpriteAtlas> flags;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
