#include "engine/data/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 96;
// An ordered object finds its keys by scanning, so parsing a huge one would take quadratic time.
constexpr int kMaxKeys = 4096;

// Why the text is too much to parse, or null.
const char* Excess(std::string_view text) {
  if (text.size() > kMaxJsonBytes) return "the text is too long";
  std::vector<int> keysByLevel;
  bool isInString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      isInString = !isInString;
    } else if (isInString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      keysByLevel.push_back(0);
      if (keysByLevel.size() > kMaxDepth) return "nested too deeply";
    } else if (!keysByLevel.empty()) {
      if (c == ']' || c == '}') keysByLevel.pop_back();
      if (c == ':' && ++keysByLevel.back() > kMaxKeys) return "an object has too many keys";
    }
  }
  return nullptr;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  if (const char* excess = Excess(text)) throw FormatError(fmt::format("{}: {}", source, excess));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw FormatError(fmt::format("{}: {:.200}", source, error.what()));
  }
}

}  // namespace engine
