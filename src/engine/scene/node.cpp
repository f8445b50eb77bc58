/*
 * Keeps the scene tree, in which each parent owns its children and a child points back without
 * owning. Moving a node detaches it, adds it at its new place and then tells the components
 * beneath it if their activity changed. Destruction is only queued with the world here, so plain
 * pointers to nodes last through the frame.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Node* ChildNamed(const Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

// Breadth first, so that the shallowest wins.
Node* FindBeneath(Node& top, std::string_view name) {
  std::vector<Node*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->Name() == name) return queue[i];
    for (const auto& child : queue[i]->Children()) queue.push_back(child.get());
  }
  return nullptr;
}

// Searches the node's own subtree first, then its parent's and so on up, so a match close by beats
// one of the same name farther off.
Node* FindNearest(Node* from, std::string_view name) {
  for (; from; from = from->Parent()) {
    if (Node* found = FindBeneath(*from, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  return World::Current().Add(std::make_unique<Node>(std::move(name)), parent);
}

void Node::Destroy() { World::Current()._doomedNodes.push_back(this); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Node::SetParent(Node* parent, Keep keep) {
  if (!parent) parent = &World::Current().Root();
  // Checked before anything is detached: a node put beneath itself would be cut off from the world
  // in a ring of owners.
  if (parent->IsWithin(*this)) throw ArgumentError(Path() + " can't be put beneath itself");
  if (!_parent) throw InvalidOperationError(Path() + " is not in the world");
  if (parent == _parent) return;
  // Read while the old parent is still in place, since the world values depend on it.
  const Vec3 position = Position(), rotation = Rotation(), scale = WorldScale();
  const bool wasActive = IsActiveInHierarchy();
  parent->AddChild(Detach());
  // Under a parent scaled to 0, no local values could give the old world ones, so the local ones
  // stay.
  if (keep == Keep::World && parent->LocalToWorld().IsInvertible()) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 beneath a parent's 4 becomes a local 0.5.
    SetLocalScale(Vec3(Vec2(scale) / Vec2(parent->WorldScale()), _scale.z));
  }
  if (wasActive != IsActiveInHierarchy()) RefreshActivity();
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  child->_parent = this;
  child->InvalidatePlacement();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Moved out before its slot is erased, so the node lives on in `self`.
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(_parent, nullptr)->_children.erase(place);
  return self;
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node* parent = _parent;
  if (!parent) return;
  auto& siblings = parent->_children;
  // The node goes to the end and is then rotated into place. Moving B to 2 in A B C D gives A C D
  // B and then A C B D, so the index counts places in the final order.
  parent->AddChild(Detach());
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  std::rotate(siblings.begin() + index, siblings.end() - 1, siblings.end());
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) {
  Node* node = this;
  while (path.starts_with('/') && node->Parent()) node = node->Parent();
  for (const std::string& step : Split(path, "/")) {
    if (step == "..") {
      // Above the top this gives null, which ends the walk below before the next step uses it.
      node = node->Parent();
    } else if (step.starts_with('#')) {
      node = FindNearest(node, std::string_view(step).substr(1));
    } else if (step != ".") {
      node = ChildNamed(*node, step);
    }
    if (!node) break;
  }
  return node;
}

bool Node::IsInWorld() const { return _isWorldRoot || (_parent && _parent->IsInWorld()); }

bool Node::IsActiveInHierarchy() const {
  // The chain of parents has to reach the world's root, so a tree still being built outside the
  // world counts as inactive.
  return _isWorldRoot || (_isActiveSelf && _parent && _parent->IsActiveInHierarchy());
}

void Node::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActivity();
}

void Node::RefreshActivity() {
  for (Component* component : AllComponents()) component->RefreshActivity();
}

int Node::Layer() const { return _layer != kInheritedLayer ? _layer : _parent ? _parent->Layer() : 0; }

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  if (IsInWorld()) World::Current().Awaken(added);
  return added;
}

// Callbacks may change the tree, but free nothing before the frame's end, so the pointers stay good.
std::vector<Component*> Node::AllComponents() const {
  std::vector<Component*> all;
  const auto collect = [&all](const auto& self, const Node& node) -> void {
    // A node's components come before its children's, so parents are told of a change first.
    for (const auto& component : node._components) all.push_back(component.get());
    for (const auto& child : node._children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

}  // namespace engine
