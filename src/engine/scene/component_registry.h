#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// The components that templates may name.
class ComponentRegistry {
 public:
  static ComponentRegistry& Current();

  // Under the class's name without its namespaces, unless another is given. A name can be taken only once.
  template <class... T>
  void Add() {
    (Add<T>(std::string_view()), ...);
  }
  template <class T>
  void Add(std::string_view name) {
    Add(typeid(T), name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }

  struct Entry {
    const std::type_info* type;
    std::unique_ptr<Component> (*make)();
  };
  // Null for an unknown name.
  const Entry* Find(std::string_view name) const;

 private:
  void Add(const std::type_info& type, std::string_view name, std::unique_ptr<Component> (*make)());

  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
