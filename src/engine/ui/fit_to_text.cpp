/*
 * Measures the text, adds padding, clamps the result between the node's starting length and the
 * optional cap, and resizes only on a change.
 */
#include "engine/ui/fit_to_text.h"

#include <algorithm>
#include <utility>

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_fields.h"

namespace engine {

void FitToText::Awake() { _minSize = node().SizeDelta()[static_cast<int>(_axis)]; }

void FitToText::Fit() {
  if (!_text) return;
  const int axis = static_cast<int>(_axis);
  const Vec2 wanted =
      _axis == Axis::Horizontal ? _text->PreferredSize() : _text->PreferredSize(_text->node().Size().x);
  float length = std::max(_minSize, wanted[axis] + _padding);
  // The starting length beats a smaller cap: from 100 with a cap of 80, the node stays at 100.
  if (_maxSize > 0) length = std::min(length, std::max(_minSize, _maxSize));
  Vec2 size = node().SizeDelta();
  if (std::exchange(size[axis], length) != length) node().SetSize(size);
}

void FitToText::DeclareFields(Fields& fields) {
  fields("text", _text);
  fields("axis", _axis);
  fields("padding", _padding);
  fields("maxSize", _maxSize);
}

}  // namespace engine
