#include "engine/draw/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/draw/sdl_surface.h"
#include "engine/draw/utf8.h"

namespace engine {
namespace {

constexpr float kMeasuringSize = 512;
// Sizes are whole points, so a low resolution gives us eighths of a pixel.
constexpr int kDotsPerInch = 9;
constexpr float kPointsPerPixel = 72.f / kDotsPerInch;

struct FontRecord {
  std::string face;
  bool bold = false;
  std::string latin;

  void DeclareFields(Fields& fields) {
    fields("face", face);
    fields("bold", bold);
    fields("latin", latin);
  }
};

}  // namespace

struct Font::Face {
  Face() { TTF_Init(); }
  ~Face() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* At(float size) {
    const int wanted = std::max(1, static_cast<int>(std::lround(size * kPointsPerPixel)));
    if (wanted != points) TTF_SetFontSizeDPI(font, points = wanted, kDotsPerInch, kDotsPerInch);
    return font;
  }

  TTF_Font* font = nullptr;
  int points = 0;
};

std::shared_ptr<Font> Font::Load(Bundle& bundle, std::string_view name) {
  FontRecord record{.face = std::string(name)};
  bundle.ReadRecord(std::string(name) + ".font.json", record);
  const std::string entry = record.face + ".ttf";
  std::shared_ptr<Font> font;
  if (record.face != name) {
    // The file of another weight, which takes megabytes for a language with thousands of letters, is loaded
    // once for both.
    const std::shared_ptr<Font> face = bundle.Load<Font>(record.face);
    if (!face) return nullptr;
    font = std::make_shared<Font>(face->_file, bundle.PlaceOf(entry), record.bold);
    font->_fileOwner = face;
  } else {
    if (!bundle.Source().Has(entry)) return nullptr;
    font = std::make_shared<Font>(bundle.Source().Read(entry), bundle.PlaceOf(entry), record.bold);
  }
  if (!record.latin.empty()) font->_latin = bundle.Load<Font>(record.latin);
  return font;
}

Font::Font(std::string bytes, const std::string& source, bool isBold)
    : Font(std::make_shared<const std::string>(std::move(bytes)), source, isBold) {}

Font::Font(std::shared_ptr<const std::string> bytes, const std::string& source, bool isBold)
    : _file(std::move(bytes)), _face(std::make_unique<Face>()) {
  _face->font = TTF_OpenFontRW(SDL_RWFromConstMem(_file->data(), static_cast<int>(_file->size())), 1, 16);
  if (!_face->font) throw FormatError(source + ": not a font");
  // Each letter is thickened by a tenth of the font size, and moves the pen on as much further.
  if (isBold) TTF_SetFontStyle(_face->font, TTF_STYLE_BOLD);
  // Letters keep their true widths, so that a layout holds at every size.
  TTF_SetFontHinting(_face->font, TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t letter) const {
  const auto [place, isNew] = _glyphs.try_emplace(letter);
  if (isNew) {
    TTF_Font* font = _face->At(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    place->second = {TTF_GlyphIsProvided32(font, letter) != 0, advance / kMeasuringSize};
  }
  return place->second;
}

Font::Strip Font::Rasterize(std::u32string_view letters, float size) const {
  TTF_Font* font = _face->At(size);
  const std::string text = EncodeUtf8(letters);
  Vec2i extent;
  if (TTF_SizeUTF8(font, text.c_str(), &extent.x, &extent.y) != 0 || !Pixmap::IsAllowedSize(extent))
    return {};
  Surface surface(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
  if (!surface) return {};

  // The surface grows for letters that reach above the font's ascent or left of the pen.
  int top = TTF_FontAscent(font), left = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, letters[i], &minX, nullptr, nullptr, &maxY, nullptr);
    top = std::max(top, maxY);
    if (i == 0) left = std::max(0, -minX);
  }
  return {ToPixmap(std::move(surface)), {left, extent.y - top}, extent.x - left};
}

}  // namespace engine
