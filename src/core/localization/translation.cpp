/*
 * Turns a JSON table of keys and texts into a lookup, and makes a new table from a translator's
 * plain lines. Both start from the same rows, but only the lookup refuses a repeated key.
 */
#include "core/localization/translation.h"

#include "core/utility/json_files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace ribbon {

namespace {

std::vector<KeyWithText> RowsOf(const TextAsset& table) {
  return FromJson<std::vector<KeyWithText>>(table.text, table.name);
}

}  // namespace

void KeyWithText::DeclareFields(Fields& fields) {
  fields("key", key);
  fields("text", text);
}

Translation::Translation(const std::vector<KeyWithText>& table) {
  for (const auto& [key, text] : table) {
    // emplace keeps the first text and reports false for a repeated key.
    if (!TextByKeys.emplace(key, text).second) throw ArgumentError("the table has this key twice: " + key);
  }
}

const std::string& Translation::GetText(const std::string& key) const {
  const auto entry = TextByKeys.find(key);
  if (entry == TextByKeys.end()) throw ArgumentError(key);
  // The reference points into this Translation, so copy the text if it must outlive a change of
  // language.
  return entry->second;
}

Translation TranslateSerialization::Serialize(const TextAsset& table) const {
  return Translation(RowsOf(table));
}

void TranslateSerialization::TranslateFromTranslationTableInJson(const TextAsset& table,
                                                                 const std::string& linesPath,
                                                                 const std::string& outputPath) const {
  std::vector<KeyWithText> rows = RowsOf(table);
  // Empty lines are kept so that lines and rows stay in step: "a\n\nb\n" splits into "a", "", "b",
  // "", and without the last piece the second of three rows gets an empty text.
  std::vector<std::string> lines =
      Split(ReplaceAll(ReadFile(linesPath), "\r\n", "\n"), "\n", EmptyPieces::Keep);
  // What follows the last line end is no line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();

  // Stops at the shorter list: rows beyond the last line keep their text, and surplus lines are
  // ignored.
  for (std::size_t i = 0; i < rows.size() && i < lines.size(); ++i) rows[i].text = lines[i];
  JSON::ToFile(outputPath, rows);
  Log("ol");
}

}  // namespace ribbon
