/*
 * Looks up a material's floats and colours by name without adding the missing ones, and declares
 * its effect and both maps as the fields of its data form.
 */
#include "engine/draw/material.h"

#include "engine/data/fields.h"

namespace engine {

float Material::GetFloat(const std::string& name, float fallback) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& name) const {
  const auto found = _colors.find(name);
  return found == _colors.end() ? Color() : found->second;
}

void Material::DeclareFields(Fields& fields) {
  fields("effect", _effect);
  fields("floats", _floats);
  fields("colors", _colors);
}

}  // namespace engine
