/*
 * Reads fields that name a node by path, or a method on one of its components, and fails with that
 * path or name when nothing matches.
 */
#include "engine/scene/scene_fields.h"

namespace engine {

Node& detail::ResolvePath(const Field& field) {
  std::string path;
  field.Value(path);
  Node* from = field.Context().node;
  Node* node = from ? from->Find(path) : nullptr;
  if (!node) field.Fail("there is no node \"" + path + "\"");
  return *node;
}

void Transfer(const Field& field, Action& action) {
  if (!field.IsReading()) return;
  // Without a "target" key, the node that holds the field is meant.
  Ref<Node> target = field.Context().node;
  std::string name;
  field.Record([&](Fields& fields) {
    fields("target", target);
    fields("method", name);
  });
  // The first component that declares the name wins.
  for (const auto& component : target->Components()) {
    action._target = component.get();
    action._method = Fields::FindMethod([&](Fields& fields) { component->DeclareFields(fields); }, name);
    if (action._method) return;
  }
  field.Fail(target->Path() + " has no method \"" + name + "\"");
}

}  // namespace engine
