#include "engine/draw/line_breaks.h"

#include <string_view>

namespace engine {
namespace {

// Closing brackets and quotes, dividing and middle punctuation, full stops and commas, iteration marks, the
// long-vowel mark and the small kana, in their full- and half-width forms.
constexpr std::u32string_view kNeverFirst =
    U"’”）〕］｝〉》」』】〙〗〟｠»)]}"
    U"‐〜゠–？！‼⁇⁈⁉・：；。．、，…‥!?,.:;"
    U"ヽヾゝゞ々〻ー"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"｡｣､･ｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u32string_view kNeverLast = U"‘“（〔［｛〈《「『【〘〖〝｟«([{｢";

bool IsIn(std::u32string_view letters, char32_t letter) { return letters.find(letter) != letters.npos; }

}  // namespace

bool IsJapanese(char32_t letter) {
  return (letter >= 0x3000 && letter <= 0x9fff) || (letter >= 0xff00 && letter <= 0xffef);
}

bool CanBreakBetween(char32_t before, char32_t after, bool isAfterMark, bool breaksAnywhere) {
  if (after == U' ' || IsIn(kNeverFirst, after) || IsIn(kNeverLast, before)) return false;
  if (before == U' ' || before == U'-' || isAfterMark) return true;
  return breaksAnywhere && (IsJapanese(before) || IsJapanese(after));
}

}  // namespace engine
