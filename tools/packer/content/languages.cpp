#include "packer/content/languages.h"

#include <fmt/format.h>
#include <glib.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace packer {
namespace {

// The first character of `text` that the font cannot draw, or nothing. Line ends and the zero-width space
// that marks where a line would rather end are never drawn.
std::string MissingCharacter(const std::string& font_file, const std::string& text) {
  stbtt_fontinfo font;
  if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(font_file.data()), 0)) {
    throw std::runtime_error("a font cannot be read");
  }
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    if (letter != '\n' && letter != 0x200b && stbtt_FindGlyphIndex(&font, static_cast<int>(letter)) == 0) {
      return std::string(at, g_utf8_next_char(at) - at);
    }
  }
  return "";
}

}  // namespace

void AddFonts(Entries& resources) {
  const Path fonts = "/usr/share/fonts/truetype";
  resources["fonts/header.ttf"] = ReadFile(fonts / "comfortaa/Comfortaa-Bold.ttf");
  resources["fonts/text.ttf"] = ReadFile(fonts / "comfortaa/Comfortaa-Regular.ttf");
  resources["fonts/japanese.ttf"] = ReadFile(fonts / "motoya-l-maruberi/MTLmr3m.ttf");
  // The Japanese font has one thin weight; headers thicken it, as the others' headers are bold. Its Latin
  // letters are plain and of one width: Japanese screens set Latin in the game's own font, as the others do.
  resources["fonts/japanese.font.json"] = R"({"latin": "fonts/text"})";
  resources["fonts/japanese_header.font.json"] =
      R"({"face": "fonts/japanese", "bold": true, "latin": "fonts/header"})";
}

void CheckTexts(Problems& problems, const Entries& resources, const Path& file, const std::string& what,
                const Json& texts) {
  for (const Language& language : kLanguages) {
    const std::string text = texts.value(language.code, "");
    if (text.empty()) problems.Add(file, fmt::format("\"{}\" has no {} text", what, language.name));
    for (const char* font : language.fonts) {
      const std::string missing = MissingCharacter(resources.at(fmt::format("fonts/{}.ttf", font)), text);
      if (missing.empty()) continue;
      problems.Add(file, fmt::format("the {} font lacks \"{}\" of \"{}\"", language.name, missing, what));
    }
  }
}

std::set<std::string> AddTranslations(const Workshop& workshop, Entries& resources) {
  std::map<std::string, Json> texts_by_key;
  for (const Path& file : FilesIn(workshop.assets / "translations", ".json")) {
    workshop.problems.Try(file, [&] {
      const Json area = ReadJson(file);
      for (const auto& [key, texts] : area.items()) {
        CheckTexts(workshop.problems, resources, file, key, texts);
        if (texts_by_key.emplace(key, texts).second) continue;
        workshop.problems.Add(file, fmt::format("another file has the key \"{}\" too", key));
      }
    });
  }
  for (const Language& language : kLanguages) {
    Json table = Json::array();
    for (const auto& [key, texts] : texts_by_key) {
      table.push_back({{"key", key}, {"text", texts.value(language.code, "")}});
    }
    resources[fmt::format("translations/{}.txt", language.code)] = table.dump();
  }
  std::set<std::string> keys;
  for (const auto& [key, texts] : texts_by_key) keys.insert(key);
  return keys;
}

}  // namespace packer
