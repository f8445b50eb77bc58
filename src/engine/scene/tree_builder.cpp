/*
 * Builds a detached node tree from a template in two passes. Describe walks the JSON and, for each
 * node, applies an included template first, then the node's own keys, components and children, so
 * that the includer overrides what it includes. Component fields are only queued in _settings on
 * this walk; Build reads them afterwards, when every node that a path may name exists. The queue
 * holds raw pointers into the JSON of the source and of the templates in _included, so those must
 * live until Build is done.
 */
#include "engine/scene/tree_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/scene/component_registry.h"

namespace engine {
namespace {

// A template that includes itself would recurse forever; each inclusion adds a level, so it ends
// here.
constexpr int kMaxDepth = 64;
// Depth alone does not bound the size: children that each include a template with several more
// multiply at every level.
constexpr int kMaxDescriptions = 20'000;

// A key whose value is read elsewhere.
struct Deferred {};
void Transfer(const Field&, Deferred&) {}

// [x, y], [x, y, z], or one number: a turn about z, or a scale along x and y.
struct Triple {
  std::optional<float> single;
  std::optional<Vec3> all;
};
void Transfer(const Field& field, Triple& triple) {
  if (!field.IsList()) return Transfer(field, triple.single);
  triple.all = Vec3(1);
  field.Value(*triple.all);
}

// A node's own keys. Absent ones leave what an included template has set.
struct NodeKeys {
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<int> layer, order;
  std::optional<Vec3> position;
  Triple rotation, scale;
  std::optional<Vec2> size, anchorMin, anchorMax, pivot;
  Deferred deferred;

  void DeclareFields(Fields& fields) {
    fields("name", name);
    fields("active", active);
    fields("layer", layer);
    fields("order", order);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("size", size);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    // Reading is strict, so a key that is not declared here would be rejected as unknown.
    for (const char* key : {"template", "components", "children", "note"}) fields(key, deferred);
  }

  void Check(const Field& field) const {
    if (layer && (*layer < 0 || *layer > 31)) field.Fail("a layer is from 0 to 31");
    if (order && (*order < -100'000 || *order > 100'000)) field.Fail("the order is out of range");
    // ApplyTo reads both as soon as anchorMin is set.
    if (anchorMin.has_value() != anchorMax.has_value()) field.Fail("anchorMin and anchorMax go together");
  }

  void ApplyTo(Node& node) const {
    if (name) node.SetName(*name);
    if (active) node.SetActive(*active);
    if (layer) node.SetLayer(*layer);
    if (order) node.SetSortingOrder(*order);
    if (size) node.SetSize(*size);
    if (anchorMin) node.SetAnchors(*anchorMin, *anchorMax);
    if (pivot) node.SetPivot(*pivot);
    if (position) {
      // Only z survives from this call: the next one replaces x and y, which count from the anchor
      // point.
      node.SetLocalPosition(*position);
      node.SetAnchoredPosition(Vec2(*position));
    }
    if (rotation.single) node.SetLocalRotation({0, 0, *rotation.single});
    if (rotation.all) node.SetLocalRotation(*rotation.all);
    if (scale.single) node.SetLocalScale(*scale.single);
    if (scale.all) node.SetLocalScale(*scale.all);
  }
};

Component& ComponentOfType(Node& node, const ComponentRegistry::Entry& type) {
  for (const auto& owned : node.Components()) {
    // Compares exact types, so a derived component does not match. An included template's
    // component is reused, and the includer's fields override its own.
    if (Component& component = *owned; typeid(component) == *type.type) return component;
  }
  return node.AddComponent(type.make());
}

// Serves only to match children, so a missing name or one of the wrong type gives "" here and is
// left to Describe.
std::string NameIn(const Json& json) {
  const auto name = json.find("name");
  return name != json.end() && name->is_string() ? name->get<std::string>() : "";
}

}  // namespace

std::unique_ptr<Node> TreeBuilder::Build(const Template& source) {
  TreeBuilder builder(source);
  auto root = std::make_unique<Node>(source._name);
  builder.Describe(*root, *source._root, source, 0);
  for (const Settings& settings : builder._settings) builder.ReadSettings(settings);
  return root;
}

void TreeBuilder::Describe(Node& node, const Json& json, const Template& file, int depth) {
  const std::string place = file._place + " " + node.Path();
  const FieldContext context{.source = place, .isStrict = true, .bundle = _source._bundle.get()};
  const Field field = Field::Reading(json, context);
  if (depth > kMaxDepth || ++_descriptionCount > kMaxDescriptions) field.Fail("too deep or too large");

  NodeKeys keys;
  Transfer(field, keys);
  keys.Check(field);
  if (const auto name = field.Member("template")) Include(node, *name, depth);
  keys.ApplyTo(node);
  if (const auto components = field.Member("components")) AddComponents(node, *components, json, file);
  if (const auto children = field.Member("children")) {
    if (children->List(0) > 0) AddChildren(node, json.at("children"), file, depth);
  }
}

void TreeBuilder::Include(Node& node, const Field& name, int depth) {
  std::shared_ptr<Template> base;
  Transfer(name, base);
  _included.push_back(base);
  // A name that the includer has given stays.
  const std::string given = node.Name();
  // Set before the description is read, so that it counts as given further down: an unnamed child
  // including A, which includes B, ends up as "A" unless a "name" key in A says otherwise.
  node.SetName(base->_name);
  Describe(node, *base->_root, *base, depth + 1);
  if (!given.empty()) node.SetName(given);
}

void TreeBuilder::AddComponents(Node& node, const Field& components, const Json& json, const Template& file) {
  for (const std::string& name : components.Keys()) {
    const ComponentRegistry::Entry* type = ComponentRegistry::Current().Find(name);
    if (!type) components.Fail("unknown component \"" + name + "\"");
    _settings.push_back({&ComponentOfType(node, *type), &json.at("components").at(name), &file, name});
  }
}

void TreeBuilder::AddChildren(Node& node, const Json& children, const Template& file, int depth) {
  // Counted before any child is added, so only included children are matched by name. Two new
  // children named "Row" in one list stay two nodes.
  const std::size_t includedCount = node.Children().size();
  for (const Json& json : children) {
    const std::string name = NameIn(json);
    Node* child = nullptr;
    for (std::size_t i = 0; i < includedCount && !child && !name.empty(); ++i) {
      if (node.Children()[i]->Name() == name) child = node.Children()[i].get();
    }
    Describe(child ? *child : node.AddChild(std::make_unique<Node>(name)), json, file, depth + 1);
  }
}

void TreeBuilder::ReadSettings(const Settings& settings) const {
  Component& component = *settings.component;
  const std::string place = settings.file->_place + " " + component.node().Path() + " " + settings.type;
  const FieldContext context{
      .source = place, .isStrict = true, .bundle = _source._bundle.get(), .node = &component.node()};
  // Starts from the present state, so a description without "enabled" keeps what an earlier one
  // has set.
  bool isEnabled = component.IsEnabled();
  Field::Reading(*settings.json, context).Record([&](Fields& fields) {
    fields("enabled", isEnabled);
    component.DeclareFields(fields);
  });
  component.SetEnabled(isEnabled);
}

}  // namespace engine
