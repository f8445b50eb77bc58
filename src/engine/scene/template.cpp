/*
 * Parses a template's text once and builds node trees from it on demand through TreeBuilder.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string EntryOf(std::string_view name) { return std::string(name) + ".template.json"; }

}  // namespace

std::shared_ptr<Template> Template::Load(Bundle& bundle, std::string_view name) {
  if (!bundle.Source().Has(EntryOf(name))) return nullptr;
  return std::make_shared<Template>(bundle.shared_from_this(), name, bundle.Source().Read(EntryOf(name)));
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string_view name) {
  return std::make_shared<Template>(Resources().shared_from_this(), name, text);
}

// Members are initialised in the order of their declaration: _place needs _bundle, and _root needs
// _place. The name "ui/Button" becomes "Button"; without a slash, npos + 1 is 0 and the whole name
// stays.
Template::Template(std::shared_ptr<Bundle> bundle, std::string_view name, std::string_view text)
    : _bundle(std::move(bundle)),
      _name(name.substr(name.rfind('/') + 1)),
      _place(_bundle->PlaceOf(EntryOf(name))),
      _root(std::make_unique<Json>(ParseJson(text, _place))) {}

Template::~Template() = default;

Node& Template::Instantiate(Node* parent) const {
  // The tree is complete before Add receives it, so a failing build leaves the world untouched.
  return World::Current().Add(TreeBuilder::Build(*this), parent);
}

const Node& Template::Prototype() const {
  if (!_prototype) _prototype = TreeBuilder::Build(*this);
  return *_prototype;
}

}  // namespace engine
