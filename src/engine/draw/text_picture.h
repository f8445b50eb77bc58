#pragma once

#include "engine/base/color.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/texture.h"

namespace engine {

// A laid-out text as pixels.
struct TextPicture {
  struct Style {
    float alignment = 0;  // of the lines: 0 left, 1 right
    float outlineWidth = 0;
    Color fill;
    Color outline;

    bool operator==(const Style&) const = default;
  };

  // At `scale` pixels to the layout's unit, or fewer when that would be too large.
  static TextPicture Of(const TextLayout& layout, const FontChain& fonts, const Style& style, float scale);

  std::unique_ptr<Texture> texture;  // null when there is nothing to see
  Rect place;                        // in the layout's units, from its bottom left
};

}  // namespace engine
