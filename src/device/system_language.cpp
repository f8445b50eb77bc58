#include "device/system_language.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"

namespace device {
namespace {

// The ISO 639-1 code of each language, by its number.
constexpr std::array<std::string_view, 43> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi"};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::vector<std::string> parts = engine::Split(engine::ToLower(locale), "_-.@");
  if (parts.empty()) return SystemLanguage::Unknown;
  const std::string& code = parts[0];
  if (code == "zh" && parts.size() > 1) {
    const bool isTraditional = parts[1] == "tw" || parts[1] == "hk" || parts[1] == "mo" || parts[1] == "hant";
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
  if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
  const auto found = std::ranges::find(kCodes, code);
  return found == kCodes.end() ? SystemLanguage::Unknown
                               : static_cast<SystemLanguage>(found - kCodes.begin());
}

}  // namespace device
