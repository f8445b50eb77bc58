#pragma once

#include "engine/assets/bundle.h"
#include "engine/scene/template.h"

// Everything that a component's `DeclareFields` needs.
namespace engine {

// A call that a template wires up: {"target": "<path>", "method": "<a name given to Fields::Method>"}.
// Calling it does nothing when it is unset or its target is gone.
class Action {
 public:
  void operator()() const {
    if (_target) _method();
  }

  friend void Transfer(const Field& field, Action& action);

 private:
  Ref<Component> _target;
  std::function<void()> _method;
};

namespace detail {
Node& ResolvePath(const Field& field);
}

// A node, or a component or interface on it, by path.
template <class T>
void Transfer(const Field& field, Ref<T>& reference) {
  if (!field.IsReading()) return;
  Node& node = detail::ResolvePath(field);
  if constexpr (std::is_same_v<T, Node>) {
    reference = &node;
  } else {
    reference = node.GetComponent<T>();
    if (!reference) field.Fail(node.Path() + " lacks the component that this field needs");
  }
}

// A template by name.
template <class T>
void Transfer(const Field& field, Prefab<T>& prefab) {
  if (!field.IsReading()) return;
  std::shared_ptr<Template> source;
  Transfer(field, source);
  prefab = Prefab<T>(std::move(source));
}

}  // namespace engine
