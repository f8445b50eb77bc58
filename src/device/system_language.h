#pragma once

#include <string_view>

namespace device {

// The numbers are fixed: documents from the server use them. `engine::EnumName` gives a member's name.
enum class SystemLanguage {
  // clang-format off
  Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified = 40, ChineseTraditional, Hindi, Unknown
  // clang-format on
};

// Of a locale such as "pt_BR.UTF-8" or "de".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace device
