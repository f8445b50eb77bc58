/*
 * Ties the languages, their fonts and their translation tables to asset keys, and looks up the
 * font that a language uses for a type of text.
 */
#include "core/localization/languages.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/utility/text_asset.h"
#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/draw/font.h"
#include "engine/draw/sprite.h"

namespace ribbon {

void TextTypeWithFont::DeclareFields(Fields& fields) {
  fields("textType", textType);
  fields("font", font);
}

void Language::DeclareFields(Fields& fields) {
  fields("name", name);
  fields("fonts", fonts);
  fields("translate", translate);
}

void Languages::DeclareFields(Fields& fields) {
  fields("languages", languages);
  fields("flags", flags);
}

std::shared_ptr<Font> Language::FontFor(TextType textType) const {
  // Takes the first entry of that type, so a later duplicate has no effect. The font is returned
  // as it stands, even if the entry holds null.
  const auto entry = std::ranges::find(fonts, textType, &TextTypeWithFont::textType);
  if (entry == fonts.end())
    throw ArgumentError(fmt::format("{} has no {} font", EnumName(name), EnumName(textType)));
  return entry->font;
}

}  // namespace ribbon
