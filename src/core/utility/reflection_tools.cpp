/*
 * Reaches fields and methods by name through what a component declares about itself. A method is
 * looked up by running DeclareFields on the instance; a field is read by writing the instance out
 * to JSON and picking one key, and set by transferring a JSON object with that one key back in.
 * The static variants do the same on a new component, attached to a local node that is gone when
 * the call returns.
 */
#include "core/utility/reflection_tools.h"

#include <cxxabi.h>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/logging/debug_log.h"
#include "engine/base/strings.h"
#include "engine/data/records.h"
#include "engine/scene/node.h"

namespace ribbon {

namespace {

std::string FullName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
  // and then the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

bool Invoke(Component& instance, const std::string& name, const std::string& announcement) {
  const auto method = Fields::FindMethod([&](Fields& fields) { instance.DeclareFields(fields); }, name);
  if (!method) return false;
  // Logged only once the method is found, but before it runs, so the line is there even if the
  // method throws.
  DebugLog::Log(announcement);
  method();
  return true;
}

std::optional<std::string> ValueOf(Component& instance, const std::string& field) {
  Json values;
  const FieldContext context;
  Transfer(Field::Writing(values, context), instance);
  // A component that writes nothing leaves `values` null, for which `contains` is false. A string
  // comes back with its JSON quotes.
  return values.contains(field) ? std::optional(values[field].dump()) : std::nullopt;
}

}  // namespace

const ReflectionTools::Type& ReflectionTools::TryToGetType(const std::string& typeName) {
  const Type* type = ComponentRegistry::Current().Find(typeName);
  if (!type) throw Error("ReflectionTools: Cannot get Type \"" + typeName + "\"");
  return *type;
}

// The type only supplies the name for the log; the instance decides which methods exist.
bool ReflectionTools::InvokeMethod(const Type& type, Component& instance, const std::string& method) {
  return Invoke(instance, method, "ReflectionTools: Call method: " + SimpleName(*type.type) + "." + method);
}

bool ReflectionTools::InvokeStaticMethod(const Type& type, const std::string& method) {
  Node host(SimpleName(*type.type));
  return Invoke(host.AddComponent(type.make()), method,
                "ReflectionTools: Call static method: " + host.Name() + "." + method);
}

std::string ReflectionTools::GetFieldValue(const Type& type, Component& instance, const std::string& field) {
  const std::optional<std::string> value = ValueOf(instance, field);
  if (!value) throw KeyNotFoundError(SimpleName(*type.type) + " has no field " + field);
  DebugLog::LogFormat("ReflectionTools.GetFieldValue: {0}.{1} = {2}", SimpleName(*type.type), field, *value);
  return *value;
}

void ReflectionTools::SetFieldValue(const Type& type, Component& instance, const std::string& field,
                                    const std::string& value) {
  const std::string typeName = SimpleName(*type.type);
  DebugLog::LogFormat("ReflectionTools.SetFieldValue: {0}.{1} = {2}", typeName, field, value);
  Json values;
  // The value must be JSON itself, so a string needs its own quotes: "abc" with them, 5 without.
  values[field] = ParseJson(value, field);
  // No lookup precedes the transfer as in the getters, so an unknown field is left to the strict
  // mode.
  const FieldContext context{.source = typeName, .isStrict = true, .node = &instance.node()};
  Transfer(Field::Reading(values, context), instance);
}

std::string ReflectionTools::GetStaticPropertyValue(const Type& type, const std::string& property) {
  Node host(SimpleName(*type.type));
  // This is the value that a newly made component starts with, not that of one in a scene.
  if (std::optional<std::string> value = ValueOf(host.AddComponent(type.make()), property)) return *value;
  throw Error("ReflectionTools: Cannot get PropertyInfo \"" + property + "\" of Type \"" +
              FullName(*type.type) + "\"");
}

}  // namespace ribbon
