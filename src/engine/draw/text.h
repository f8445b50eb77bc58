#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/draw/font.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text_layout.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// UTF-8 text in its node's rectangle; a side of length 0 sets no limit. Letters that the font lacks come from
// the resources' fonts/text, fonts/header and fonts/japanese.
//
// Fields: text, font (fonts/text), fontSize (in the node's units, 48), color, alignment (Center), wrap
// (true), shrinkToFit (true), lineSpacing (1.25 font sizes), outlineWidth (in the node's units, 0),
// outlineColor.
class Text final : public Renderer {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  void SetAlignment(TextAlignment alignment);
  void SetOutline(float width, Color color);

  // After wrapping and shrinking.
  float ShownFontSize() const;
  std::vector<std::string> ShownLines() const;
  // The size that it would shrink to in its rectangle, were there no limit.
  float FittedFontSize() const;
  // Keeps it at most this large, so that texts that stand together can share one size.
  void SetSizeLimit(float size);
  // Of its lines at its full size, wrapped to `width` where that is not 0, shrunk only for a word that is
  // too long for it.
  Vec2 PreferredSize(float width = 0) const;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void DeclareFields(Fields& fields) override;

 private:
  struct Cache;
  Cache& LaidOut() const;
  TextLayout::Request RequestFor(Vec2 room, float fontSize, bool shrinks) const;
  Vec2 AlignmentFractions() const;

  std::string _text;
  std::shared_ptr<Font> _font;
  float _fontSize = 48;
  float _sizeLimit = std::numeric_limits<float>::infinity();
  TextAlignment _alignment = TextAlignment::Center;
  bool _wrap = true;
  bool _shrinkToFit = true;
  float _lineSpacing = 1.25f;
  float _outlineWidth = 0;
  Color _outlineColor;
  mutable std::unique_ptr<Cache> _cache;
};

}  // namespace engine
