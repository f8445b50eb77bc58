#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "engine/scene/node.h"

namespace engine {

class Bundle;

// A tree of nodes described as data (docs/content-formats.md). An unknown component, field, asset or
// reference throws `FormatError` with the file and the place, and nothing is added to the world.
class Template {
 public:
  static std::shared_ptr<Template> Load(Bundle& bundle, std::string_view name);
  // From text, with assets from the resources.
  static std::shared_ptr<Template> Parse(std::string_view text, std::string_view name = "Template");

  Template(std::shared_ptr<Bundle> bundle, std::string_view name, std::string_view text);
  ~Template();

  const std::string& Name() const { return _name; }

  // A copy under the parent, or at the top of the world, with the template's transform as its local one.
  Node& Instantiate(Node* parent) const;

  // A copy outside the world, made once, whose fields can be read. No callback ever runs on it.
  const Node& Prototype() const;

 private:
  friend class TreeBuilder;

  std::shared_ptr<Bundle> _bundle;
  std::string _name;
  std::string _place;
  std::unique_ptr<const Json> _root;
  mutable std::unique_ptr<Node> _prototype;
};

// A template, seen through the component T of its root. `Prefab<Node>` asks for no component.
template <class T>
class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::shared_ptr<Template> source) : _source(std::move(source)) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Prefab(const Prefab<U>& other) : _source(other.Source()) {}

  explicit operator bool() const { return _source != nullptr; }
  bool operator==(const Prefab&) const = default;
  const std::shared_ptr<Template>& Source() const { return _source; }

  // Whether there is a template and its root has a T.
  bool HasComponent() const { return _source && _source->Prototype().template GetComponent<T>(); }

  // The component as the template describes it.
  const T* operator->() const { return &*Checked().Prototype().template GetComponent<T>(); }

  // Throws when the prefab is empty or its root has no T.
  Ref<T> Instantiate(Node* parent) const {
    Node& copy = Checked().Instantiate(parent);
    if constexpr (std::is_same_v<T, Node>) {
      return &copy;
    } else {
      if (Ref<T> component = copy.GetComponent<T>()) return component;
      copy.Destroy();
      throw NullReferenceError("the template " + _source->Name() + " lacks the expected component");
    }
  }

 private:
  const Template& Checked() const {
    if (!_source) detail::ThrowNullReference(typeid(T*));
    return *_source;
  }

  std::shared_ptr<Template> _source;
};

}  // namespace engine
