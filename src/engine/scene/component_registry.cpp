/*
 * Maps the names used in templates to component types and the functions that make them.
 */
#include "engine/scene/component_registry.h"

#include "engine/base/run_state.h"
#include "engine/base/strings.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Current() { return RunState<ComponentRegistry>(); }

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

void ComponentRegistry::Add(const std::type_info& type, std::string_view name,
                            std::unique_ptr<Component> (*make)()) {
  // `emplace` leaves an existing entry alone, so the check compares with the first holder: adding
  // one type twice passes, while another type throws.
  const auto [entry, isNew] = _entries.emplace(name.empty() ? SimpleName(type) : name, Entry{&type, make});
  if (*entry->second.type != type) throw ArgumentError("two components are named " + entry->first);
}

}  // namespace engine
