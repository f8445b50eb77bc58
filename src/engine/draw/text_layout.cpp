#include "engine/draw/text_layout.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/assets/bundle.h"
#include "engine/base/run_state.h"
#include "engine/draw/line_breaks.h"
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

// A text that marks where its lines would rather end breaks only there and at spaces, unless a part between
// two marks is too long for a line; one that marks nothing breaks between any two Japanese letters.
// Returns whether a word had to be cut.
bool Wrap(std::u32string_view text, const FontChain& fonts, float width, std::vector<std::u32string>& lines) {
  const bool isMarked = text.find(kBreakMark) != text.npos;
  bool hasCutWord = false;
  std::size_t start = 0, lastBreak = 0, lastCut = 0;
  float used = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    while (end > start && (text[end - 1] == U' ' || text[end - 1] == kBreakMark)) --end;
    std::u32string& line = lines.emplace_back(text.substr(start, end - start));
    std::erase(line, kBreakMark);
    start = next;
  };
  char32_t before = 0;  // the last letter shown
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') {
      endLine(i, i + 1);
      used = 0;
      continue;
    }
    if (text[i] == kBreakMark) continue;
    const bool isAfterMark = i > 0 && text[i - 1] == kBreakMark;
    if (i > start && CanBreakBetween(before, text[i], isAfterMark, !isMarked)) lastBreak = i;
    if (i > start && CanBreakBetween(before, text[i], isAfterMark, true)) lastCut = i;
    before = text[i];
    used += fonts.Width(text.substr(i, 1));
    if (used <= width || i == start || text[i] == U' ') continue;
    hasCutWord = hasCutWord || lastBreak <= start;
    const std::size_t end = lastBreak > start ? lastBreak : lastCut > start ? lastCut : i;
    endLine(end, end);
    used = fonts.Width(text.substr(start, i + 1 - start));
  }
  endLine(text.size(), text.size());
  return hasCutWord;
}

// Basic Latin, with its digits and signs, and the Latin supplements and extensions.
bool IsLatin(char32_t letter) { return letter >= U' ' && letter < 0x250; }

}  // namespace

const Font* FontChain::For(char32_t letter) const {
  const Font* preferred = _first.get();
  if (const Font* latin = preferred ? preferred->Latin() : nullptr;
      latin && IsLatin(letter) && latin->Has(letter))
    return latin;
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
    if (letter == kBreakMark) continue;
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
