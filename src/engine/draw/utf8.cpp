/*
 * Converts between UTF-8 and code points, with a question mark for a malformed sequence.
 */
#include "engine/draw/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i++];
    // The lead's leading ones: 0xe3 has three, so the letter takes three bytes.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that doesn't continue the letter, which is then read as a new lead.
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
      letter = letter << 6 | (text[i++] & 0x3f);
    }
    const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length && letter <= 0x10ffff);
    letters += isWhole ? letter : U'?';
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    const int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
    // For two following bytes the shift leaves 0xe0 in the low byte.
    text += static_cast<char>((following ? 0xff80 >> following : 0) | letter >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace engine
