#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace engine {

// The one tree of nodes, and the callbacks of its components.
class World {
 public:
  static World& Current();

  World();
  ~World();

  // The parent of the topmost nodes.
  Node& Root() { return _root; }

  // Puts a tree into the world, keeping its local transform, and runs its creation callbacks.
  Node& Add(std::unique_ptr<Node> tree, Node* parent);
  // How many components have come into the world so far: tells that something is new without a walk.
  std::uint64_t Arrivals() const { return _arrivals; }

  // The frame loop's steps.
  void RunFixedUpdates();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  // Destroys everything, with the usual callbacks.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void Awaken(Component& component);
  void RunOnStarted(void (Component::*callback)());
  void Retire(const std::vector<Component*>& components);
  void Free(Node& node);
  void Free(Component& component);

  Node _root;
  std::vector<Component*> _awake;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::uint64_t _arrivals = 0;
};

// The first T on an active node, in the tree's order.
template <class T>
Ref<T> FindObjectOfType() {
  for (const Ref<T>& match : World::Current().Root().GetComponentsInChildren<T>()) {
    if (dynamic_cast<Component&>(*match).node().IsActiveInHierarchy()) return match;
  }
  return nullptr;
}

}  // namespace engine
