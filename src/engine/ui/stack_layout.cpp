/*
 * Sums the active children's lengths, sizes the node to fit, then places each child from the
 * leading edge onwards.
 */
#include "engine/ui/stack_layout.h"

#include "engine/data/fields.h"
#include "engine/scene/node.h"

namespace engine {

void StackLayout::Arrange() {
  const int axis = static_cast<int>(_axis);
  std::vector<Node*> items;
  float length = 2 * _padding;
  for (const auto& child : node().Children()) {
    if (!child->IsActiveSelf()) continue;
    length += child->Size()[axis] + (items.empty() ? 0 : _spacing);
    items.push_back(child.get());
  }
  Vec2 size = node().SizeDelta();
  if (std::exchange(size[axis], length) != length) node().SetSize(size);

  // Read after the resize, since the rectangle follows the size.
  const Rect area = node().LocalRect();
  const float direction = _axis == Axis::Horizontal ? 1 : -1;
  // Items of 100 and 60 with spacing 10 and padding 5 make 180. Horizontally the edge starts 85
  // before the centre, putting the item centres at -35 and 55.
  float edge = area.Center()[axis] - direction * (length / 2 - _padding);
  for (Node* item : items) {
    Vec2 center = area.Center();
    center[axis] = edge + direction * item->Size()[axis] / 2;
    edge += direction * (item->Size()[axis] + _spacing);
    const Vec2 position = center - item->LocalRect().Center();
    if (Vec2(item->LocalPosition()) != position) item->SetLocalPosition(position);
  }
}

void StackLayout::DeclareFields(Fields& fields) {
  fields("axis", _axis);
  fields("spacing", _spacing);
  fields("padding", _padding);
}

}  // namespace engine
