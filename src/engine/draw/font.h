#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/pixmap.h"

namespace engine {

class Bundle;

// A typeface, from "<name>.ttf", or from "<name>.font.json": {"face": "fonts/text", "bold": true} draws the
// letters of another file heavier, for a language whose font comes in one weight, and {"latin": "fonts/text"}
// takes Latin letters, digits and signs from another font, for one whose own are plain and fixed-width.
// Measures are fractions of the font size.
class Font {
 public:
  static std::shared_ptr<Font> Load(Bundle& bundle, std::string_view name);

  // Throws `FormatError`, naming `source`.
  Font(std::string bytes, const std::string& source, bool isBold = false);
  // Faces of one file may share its bytes.
  Font(std::shared_ptr<const std::string> bytes, const std::string& source, bool isBold);
  ~Font();

  bool Has(char32_t letter) const { return GlyphOf(letter).exists; }
  // Null when it sets Latin in its own letters.
  const Font* Latin() const { return _latin.get(); }
  float Advance(char32_t letter) const { return GlyphOf(letter).advance; }

  // White letters on one line, `size` pixels to the em.
  struct Strip {
    Pixmap pixels;    // empty when there is nothing to see
    Vec2i origin;     // where the baseline starts in them
    int advance = 0;  // how far the pen has moved
  };
  Strip Rasterize(std::u32string_view letters, float size) const;

 private:
  struct Face;
  struct Glyph {
    bool exists;
    float advance;
  };
  const Glyph& GlyphOf(char32_t letter) const;

  std::shared_ptr<const std::string> _file;
  // The weight whose file this one shares, held so that loading that weight too finds it loaded.
  std::shared_ptr<const Font> _fileOwner;
  std::unique_ptr<Face> _face;
  std::shared_ptr<Font> _latin;
  mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
