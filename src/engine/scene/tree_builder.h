#pragma once

#include "engine/data/fields.h"
#include "engine/scene/template.h"

namespace engine {

// Turns a template into nodes outside the world. All nodes and components are made before any field is read,
// since a field may refer to any of them.
class TreeBuilder {
 public:
  static std::unique_ptr<Node> Build(const Template& source);

 private:
  // One description of a component. An included component has several, read in order.
  struct Settings {
    Component* component;
    const Json* json;
    const Template* file;
    std::string type;
  };

  explicit TreeBuilder(const Template& source) : _source(source) {}

  void Describe(Node& node, const Json& json, const Template& file, int depth);
  void Include(Node& node, const Field& name, int depth);
  void AddComponents(Node& node, const Field& components, const Json& json, const Template& file);
  void AddChildren(Node& node, const Json& children, const Template& file, int depth);
  void ReadSettings(const Settings& settings) const;

  const Template& _source;
  std::vector<std::shared_ptr<Template>> _included;
  std::vector<Settings> _settings;
  int _descriptionCount = 0;
};

}  // namespace engine
