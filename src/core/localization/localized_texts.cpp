/*
 * Passes the language's fonts and words on to the Text on the component's own node. The manager
 * calls these setters at registration and at each language swap.
 */
#include "core/localization/localized_texts.h"

#include "engine/base/strings.h"
#include "engine/data/fields.h"
#include "engine/draw/text.h"

namespace ribbon {

Ref<Text> TMPProText::TextField() const { return node().GetComponent<Text>(); }

void TMPProWithFont::DeclareFields(Fields& fields) { fields("textType", textType); }

void TMPProWithFont::SetFont(std::shared_ptr<Font> font) { TextField()->SetFont(std::move(font)); }

void TMPProWithFont::SetText(const std::string& text) { TextField()->SetText(text); }

void TMPProWithFontOnOff::SetText(const std::string& text) {
  const std::vector<std::string> halves = Split(text, "|");
  // Checked before either half is stored, so a bad text leaves the old labels.
  if (halves.size() < 2) throw ArgumentError("a switch needs two labels, not \"" + text + "\"");
  _textOn = halves[0];
  _textOff = halves[1];
}

void TMPProWithTextAndFont::DeclareFields(Fields& fields) {
  TMPProWithFont::DeclareFields(fields);
  fields("key", _key);
}

void TMPProWithTextAndFont::Awake() {
  // Has to come before the first SetText, which overwrites the typed words. Registration waits a
  // frame after enabling, so they are still there.
  if (_key.empty()) _key = TextField()->GetText();
}

}  // namespace ribbon
