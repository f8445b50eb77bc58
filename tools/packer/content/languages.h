#pragma once

#include <array>

#include "packer/base/json.h"
#include "packer/content/workshop.h"

namespace packer {

struct Language {
  const char* code;
  const char* name;                  // As the game's enumeration has it,
  int number;                        // and its value there.
  std::array<const char*, 2> fonts;  // For headers and for text.
};

inline constexpr std::array<Language, 6> kLanguages = {{
    {"en", "English", 10, {"header", "text"}},
    {"es", "Spanish", 34, {"header", "text"}},
    {"de", "German", 15, {"header", "text"}},
    {"pt", "Portuguese", 28, {"header", "text"}},
    {"ru", "Russian", 30, {"header", "text"}},
    {"ja", "Japanese", 22, {"japanese", "japanese"}},
}};

// Adds "fonts/<name>.ttf", copied from the system's packages, and the Japanese fonts' records: the heavier
// header and the Latin font of each.
void AddFonts(Entries& resources);

// Adds "translations/<code>.txt" and returns the keys. The fonts must have been added.
std::set<std::string> AddTranslations(const Workshop& workshop, Entries& resources);

// Reports a language that `texts` (by language code) lacks, and a character that its font lacks.
void CheckTexts(Problems& problems, const Entries& resources, const Path& file, const std::string& what,
                const Json& texts);

}  // namespace packer
