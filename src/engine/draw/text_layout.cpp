#include "engine/draw/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/assets/bundle.h"
#include "engine/base/run_state.h"
#include "engine/draw/utf8.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = 16'000;
constexpr float kShrinkStep = 0.96f;
constexpr int kMaxShrinkSteps = 34;  // to a quarter
// Below about half its size, a text reads better with a long word cut in two.
constexpr int kStepsBeforeCuttingWords = 18;

constexpr std::array kFallbackNames{"fonts/text", "fonts/header", "fonts/japanese"};

struct FallbackFonts {
  std::array<std::shared_ptr<Font>, kFallbackNames.size()> fonts;

  const Font* At(std::size_t index) {
    if (!fonts[index]) fonts[index] = Resources().Load<Font>(kFallbackNames[index]);
    return fonts[index].get();
  }
};

bool IsJapanese(char32_t c) { return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef); }

// Japanese has no spaces: a line may end anywhere, but not before closing marks and small kana or after
// opening marks.
bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U" 、。，．・：；？！ー〜…」』）】ぁぃぅぇぉっゃゅょァィゥェォッャュョ々!?,.:;)";
  constexpr std::u32string_view kNeverLast = U"「『（【(";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == U' ' || before == U'-' || IsJapanese(before) || IsJapanese(after);
}

// Returns whether a word had to be cut.
bool Wrap(std::u32string_view text, const FontChain& fonts, float width, std::vector<std::u32string>& lines) {
  bool hasCutWord = false;
  std::size_t start = 0, lastBreak = 0;
  float used = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    while (end > start && text[end - 1] == U' ') --end;
    lines.emplace_back(text.substr(start, end - start));
    start = next;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      endLine(i, i + 1);
      used = 0;
      continue;
    }
    if (i > start && CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
    used += fonts.Width(text.substr(i, 1));
    if (used <= width || i == start || text[i] == U' ') continue;
    hasCutWord = hasCutWord || lastBreak <= start;
    const std::size_t end = lastBreak > start ? lastBreak : i;
    endLine(end, end);
    used = fonts.Width(text.substr(start, i + 1 - start));
  }
  endLine(text.size(), text.size());
  return hasCutWord;
}

}  // namespace

const Font* FontChain::For(char32_t letter) const {
  const Font* preferred = _first.get();
  if (preferred && preferred->Has(letter)) return preferred;
  for (std::size_t i = 0; i < kFallbackNames.size(); ++i) {
    const Font* font = RunState<FallbackFonts>().At(i);
    if (font && font->Has(letter)) return font;
    if (!preferred) preferred = font;
  }
  return preferred;
}

float FontChain::Width(std::u32string_view letters) const {
  float width = 0;
  for (const char32_t letter : letters) {
    if (const Font* font = For(letter)) width += font->Advance(letter);
  }
  return width;
}

TextLayout TextLayout::Of(std::string_view text, const FontChain& fonts, const Request& request) {
  std::u32string letters = DecodeUtf8(text.substr(0, kMaxBytes));
  std::erase_if(letters, [](char32_t letter) { return letter < U' ' && letter != U'\n'; });
  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  const Vec2 room(request.room.x > 0 ? request.room.x : kUnlimited,
                  request.room.y > 0 ? request.room.y : kUnlimited);

  float fontSize = request.fontSize;
  for (int step = 0;; ++step, fontSize *= kShrinkStep) {
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * request.lineSpacing};
    const bool hasCutWord =
        Wrap(letters, fonts, request.wraps ? room.x / fontSize : kUnlimited, layout.lines);
    for (const std::u32string& line : layout.lines)
      layout.size.x = std::max(layout.size.x, fonts.Width(line) * fontSize);
    layout.size.y = fontSize + (layout.lines.size() - 1) * layout.lineHeight;
    const bool fits = layout.size.x <= room.x && layout.size.y <= room.y &&
                      (!hasCutWord || step >= kStepsBeforeCuttingWords);
    if (fits || !request.shrinks || step == kMaxShrinkSteps) return layout;
  }
}

}  // namespace engine
