/*
 * Cuts, trims, replaces and parses text without regard to locale, and shortens the type names that
 * the compiler's ABI library decodes.
 */
#include "engine/base/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace engine {

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyPieces empties) {
  std::vector<std::string> pieces;
  // `<=` lets a last empty piece through: with Keep, "a," gives "a" and "", and an empty text
  // gives one empty piece.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start || empties == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the start forever. Text already replaced is not searched again,
  // so `to` may contain `from`.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. The plus of "+-5" stays, so that text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses a number too large for int as well as leftovers, such as the "x" of "12x".
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string SimpleName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first "<" passes over scopes inside template arguments:
  // "engine::Ref<engine::Node>" becomes "Ref<engine::Node>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
