/*
 * Reads a number out of a piece of a name, or throws if there is none.
 */
#include "core/utility/parser_string_to_number.h"

#include <fmt/core.h>

#include "core/prelude.h"
#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace ribbon {

int ParserStringToNumber::TryParseToNumber(std::string_view nameInSubstring, std::string_view name) {
  // Comes before the parsing, so "12l" gives 1 as well.
  if (nameInSubstring.ends_with('l')) return 1;
  if (const std::optional<int> number = ParseInt(nameInSubstring)) return *number;
  throw ArgumentError(fmt::format("Error in try parse to int {} {}", nameInSubstring, name));
}

}  // namespace ribbon
