#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/font.h"

namespace engine {

// A font and, for the letters that it lacks, those of the resources.
class FontChain {
 public:
  explicit FontChain(std::shared_ptr<Font> first = nullptr) : _first(std::move(first)) {}

  // Null when there is no font at all.
  const Font* For(char32_t letter) const;
  // In font sizes.
  float Width(std::u32string_view letters) const;

 private:
  std::shared_ptr<Font> _first;
};

struct TextLayout {
  struct Request {
    Vec2 room;  // a side of 0 sets no limit
    float fontSize;
    float lineSpacing;
    bool wraps;
    bool shrinks;
  };

  static TextLayout Of(std::string_view text, const FontChain& fonts, const Request& request);

  std::vector<std::u32string> lines;
  float fontSize = 0;
  float lineHeight = 0;
  Vec2 size;  // the first line is one font size tall, and each further one adds the line height
};

}  // namespace engine
