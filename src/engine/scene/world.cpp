#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {

World& World::Current() { return RunState<World>(); }

World::World() : _root("") { _root._isWorldRoot = true; }

World::~World() = default;

Node& World::Add(std::unique_ptr<Node> tree, Node* parent) {
  Node& added = (parent ? *parent : _root).AddChild(std::move(tree));
  for (Component* component : added.AllComponents()) Awaken(*component);
  return added;
}

void World::Awaken(Component& component) {
  ++_arrivals;
  _awake.push_back(&component);
  RunLogged([&] { component.Awake(); });
  component._isAwake = true;
  component.RefreshActivity();
}

void World::RunStarts() {
  // By index here and below: a callback may create more components.
  for (std::size_t i = 0; i < _awake.size(); ++i) {
    Component* component = _awake[i];
    if (!component->_isActive || std::exchange(component->_isStarted, true)) continue;
    RunLogged([&] { component->Start(); });
  }
}

void World::RunFixedUpdates() { RunOnStarted(&Component::FixedUpdate); }
void World::RunUpdates() { RunOnStarted(&Component::Update); }
void World::RunLateUpdates() { RunOnStarted(&Component::LateUpdate); }

void World::RunOnStarted(void (Component::*callback)()) {
  for (std::size_t i = 0; i < _awake.size(); ++i) {
    Component* component = _awake[i];
    if (component->_isActive && component->_isStarted) RunLogged([&] { (component->*callback)(); });
  }
}

void World::FlushDestroyed() {
  // Destruction callbacks may doom more.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) Free(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) Free(*node);
    }
  }
}

void World::Clear() {
  while (!_root.Children().empty()) {
    // All at once, so that every callback still finds the rest of the scene.
    Retire(_root.AllComponents());
    for (const auto& node : _root.Children()) node->Destroy();
    FlushDestroyed();
  }
}

// Runs the last callbacks, ends the references and tasks, and stops the updates.
void World::Retire(const std::vector<Component*>& components) {
  std::vector<Component*> dying;
  for (Component* component : components) {
    if (!std::exchange(component->_isDying, true)) dying.push_back(component);
  }
  if (dying.empty()) return;
  for (Component* component : dying) component->RefreshActivity();
  for (Component* component : dying) RunLogged([&] { component->OnDestroy(); });
  for (Component* component : dying) component->EndLife();
  std::erase_if(_awake, [](const Component* component) { return component->_isDying; });
}

void World::Free(Node& node) {
  Retire(node.AllComponents());
  // Whatever those callbacks put beneath the node goes with it.
  Retire(node.AllComponents());
  node.Detach();
}

void World::Free(Component& component) {
  Retire({&component});
  std::erase_if(component.node()._components, [&](const auto& other) { return other.get() == &component; });
}

}  // namespace engine
