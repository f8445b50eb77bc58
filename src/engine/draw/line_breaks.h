#pragma once

namespace engine {

// A translation marks the places where it would rather have a line end with a zero-width space. It is never
// drawn. Japanese, which has no spaces, uses it to keep its words whole.
inline constexpr char32_t kBreakMark = U'\u200b';

bool IsJapanese(char32_t letter);

// Whether a line may end between two letters that are shown side by side: after a space, a hyphen or a mark,
// and between Japanese letters where `breaksAnywhere`. Japanese never begins a line with a small kana, the
// long-vowel mark, an iteration mark or closing punctuation, and never ends one with an opening bracket.
bool CanBreakBetween(char32_t before, char32_t after, bool isAfterMark, bool breaksAnywhere);

}  // namespace engine
