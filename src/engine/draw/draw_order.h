#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Camera;
class Node;

struct DrawnNode {
  Node* node;
  std::int64_t order;  // summed down the tree
  std::size_t placeInTree;
  std::optional<Rect> clip;  // in the world: what the masks above the node leave of it
};

// The active nodes with components on the layers that a camera sees, from back to front: by summed sorting
// order, then in the tree's order. Hit-testing goes through it backwards.
std::vector<DrawnNode> NodesInDrawOrder(const Camera& camera);

// The clip that the list above gives for this node.
std::optional<Rect> ClipOf(const Node& node);

}  // namespace engine
