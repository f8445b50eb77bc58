#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/utility/text_asset.h"

namespace engine {
class Fields;
}

namespace ribbon {

// One row of a translation table.
struct KeyWithText {
  std::string key;
  std::string text;

  void DeclareFields(Fields& fields);
};

class Translation {
 public:
  Translation() = default;
  // Throws `ArgumentError` when a key occurs twice.
  explicit Translation(const std::vector<KeyWithText>& table);

  // Throws `ArgumentError`, whose text is the key, when the table lacks it.
  const std::string& GetText(const std::string& key) const;

 private:
  std::map<std::string, std::string> TextByKeys;
};

struct ITranslateSerialization {
  virtual ~ITranslateSerialization() = default;

  // Reads a table: a JSON list of objects with "key" and "text".
  virtual Translation Serialize(const TextAsset& table) const = 0;
  // For translators: writes a copy of the table whose texts are, in order, the lines of another file (by
  // custom "forLoad.json"), as far as those go.
  virtual void TranslateFromTranslationTableInJson(const TextAsset& table, const std::string& linesPath,
                                                   const std::string& outputPath) const = 0;
};

class TranslateSerialization final : public ITranslateSerialization {
 public:
  Translation Serialize(const TextAsset& table) const override;
  void TranslateFromTranslationTableInJson(const TextAsset& table, const std::string& linesPath,
                                           const std::string& outputPath) const override;
};

}  // namespace ribbon
