#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

// Access by name to what templates can name: registered components, and the fields and methods that they
// declare. Values are JSON texts. "Static" members are those of a new instance outside the scene.
class ReflectionTools {
 public:
  using Type = ComponentRegistry::Entry;

  // Throws when there is none.
  static const Type& TryToGetType(const std::string& typeName);

  // False when there is no such method.
  static bool InvokeMethod(const Type& type, Component& instance, const std::string& method);
  static bool InvokeStaticMethod(const Type& type, const std::string& method);

  // These three throw when there is no such field.
  static std::string GetFieldValue(const Type& type, Component& instance, const std::string& field);
  static void SetFieldValue(const Type& type, Component& instance, const std::string& field,
                            const std::string& value);
  static std::string GetStaticPropertyValue(const Type& type, const std::string& property);
};

}  // namespace ribbon
