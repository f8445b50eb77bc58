#pragma once

#include <string_view>

namespace ribbon {

class ParserStringToNumber {
 public:
  // The number in one piece of a slot's or sprite's name; a piece that ends in the letter l counts as 1.
  // Throws `ArgumentError`, with the whole `name` in its text.
  static int TryParseToNumber(std::string_view nameInSubstring, std::string_view name);
};

}  // namespace ribbon
