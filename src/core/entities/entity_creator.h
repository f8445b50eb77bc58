#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/template.h"

namespace ribbon {

class EntityCreator {
 public:
  // A copy with the template's local transform; at the top of the scene when the parent is absent or gone.
  template <class T>
  static Ref<T> CreateEntity(const Prefab<T>& entity, const Ref<Node>& transformParent = nullptr) {
    return entity.Instantiate(transformParent.get());
  }

  template <class T>
  static std::vector<Ref<T>> CreateEntities(const std::vector<Prefab<T>>& entities,
                                            const Ref<Node>& transformParent = nullptr) {
    std::vector<Ref<T>> copies;
    for (const Prefab<T>& entity : entities) copies.push_back(CreateEntity(entity, transformParent));
    return copies;
  }
};

template <class T>
Ref<T> GetOrCreateComponent(Node& node) {
  const Ref<T> existing = node.GetComponent<T>();
  return existing ? existing : Ref<T>(&node.AddComponent<T>());
}

template <class T>
Ref<T> GetOrCreateComponent(const Component& component) {
  return GetOrCreateComponent<T>(component.node());
}

}  // namespace ribbon
