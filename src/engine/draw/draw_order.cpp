/*
 * Walks the scene tree depth first, handing layer, summed order and clip from parent to child,
 * then sorts what it gathered. `ClipOf` climbs the parents of a single node instead, and shares
 * `ClipBeneath` with the walk so that both agree.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/rect_mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// What is left to a node's children of its own clip.
std::optional<Rect> ClipBeneath(const Node& node, const std::optional<Rect>& clip) {
  for (const auto& owned : node.Components()) {
    const Component& component = *owned;
    if (dynamic_cast<const RectMask*>(&component) && component.IsEnabled()) {
      return clip ? clip->Intersection(node.WorldRect()) : node.WorldRect();
    }
  }
  return clip;
}

void CollectChildren(const Camera& camera, const DrawnNode& parent, int parentLayer,
                     std::vector<DrawnNode>& nodes) {
  if (parent.node->Children().empty()) return;
  const std::optional<Rect> clip = ClipBeneath(*parent.node, parent.clip);
  for (const auto& child : parent.node->Children()) {
    if (!child->IsActiveSelf()) continue;
    const int layer = child->OwnLayer() == Node::kInheritedLayer ? parentLayer : child->OwnLayer();
    const DrawnNode drawn{child.get(), parent.order + child->SortingOrder(), nodes.size(), clip};
    // A node left out here is still descended into, since a child may have components and a layer
    // of its own.
    if (camera.Sees(layer) && !child->Components().empty()) nodes.push_back(drawn);
    CollectChildren(camera, drawn, layer, nodes);
  }
}

}  // namespace

std::vector<DrawnNode> NodesInDrawOrder(const Camera& camera) {
  std::vector<DrawnNode> nodes;
  CollectChildren(camera, {&World::Current().Root(), 0}, 0, nodes);
  // This sort is not stable, so the place in the tree settles ties: orders 0, 5, 0 come out as
  // first, third, second.
  std::ranges::sort(nodes, {},
                    [](const DrawnNode& drawn) { return std::pair(drawn.order, drawn.placeInTree); });
  return nodes;
}

std::optional<Rect> ClipOf(const Node& node) {
  return node.Parent() ? ClipBeneath(*node.Parent(), ClipOf(*node.Parent())) : std::nullopt;
}

}  // namespace engine
