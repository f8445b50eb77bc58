/*
 * Reads JSON files and fills in placeholders. Substitute walks a document recursively and hands
 * each string to SubstituteText, which gets the value of each placeholder from LookUp. ListAt and
 * ObjectAt fall back on static empty values, so that the reference stays valid after the call.
 */
#include "packer/base/json.h"

#include <algorithm>
#include <cmath>

#include "packer/base/problems.h"

namespace packer {
namespace {

const Json& LookUp(const Json& values, const std::string& key) {
  std::string pointer = "/" + key;
  // Dots become steps of a JSON pointer, so "names.en" is sought at "/names/en".
  std::ranges::replace(pointer, '.', '/');
  const Json::json_pointer place(pointer);
  if (!values.contains(place)) throw std::runtime_error("nothing is known for ${" + key + "}");
  return values.at(place);
}

Json SubstituteText(std::string text, const Json& values) {
  for (size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
    const size_t end = text.find('}', start);
    // A "${" that is never closed stays in the text as it is.
    if (end == std::string::npos) break;
    const Json& value = LookUp(values, text.substr(start + 2, end - start - 2));
    if (start == 0 && end + 1 == text.size()) return value;
    const std::string piece = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(start, end + 1 - start, piece);
    // Skips the inserted text, so a "${" inside a value is not expanded again and a value that
    // mentions itself cannot loop forever.
    start += piece.size();
  }
  return text;
}

}  // namespace

Json ReadJson(const Path& file) {
  return Blaming(file, [&] { return Json::parse(ReadFile(file)); });
}

const Json& ListAt(const Json& object, const std::string& key) {
  static const Json kEmpty = Json::array();
  return object.contains(key) ? object.at(key) : kEmpty;
}

const Json& ObjectAt(const Json& object, const std::string& key) {
  static const Json kEmpty = Json::object();
  return object.contains(key) ? object.at(key) : kEmpty;
}

Json Substitute(Json document, const Json& values) {
  if (document.is_string()) return SubstituteText(document.get<std::string>(), values);
  if (document.is_structured()) {
    // For an object this visits the values, so placeholders in member names are left alone.
    for (Json& member : document) member = Substitute(std::move(member), values);
  }
  return document;
}

double Rounded(double value) {
  return std::round(value * 10000) / 10000 + 0.0;  // Adding zero turns -0 into 0.
}

}  // namespace packer
