#pragma once

#include <map>
#include <string>

#include "engine/base/color.h"

namespace engine {

class Fields;

enum class MaterialEffect {
  None,
  // A slanted band of light, whose middle crosses y = 0 at the world x "_fld". Further floats: "_Width"
  // (world units, 1.5), "_Slant" (x per y, 0.35), "_Strength" (0.45).
  Shine,
  // Tints the picture from "_DownColor" at its bottom to "_UpColor" at its top; both are white by default.
  Gradient,
};

// An effect on a sprite renderer or an image. It is a data asset: those who name it share it, while one that
// is written in place belongs to that renderer alone.
//
//   {"effect": "Shine", "floats": {"_fld": -20}, "colors": {}}
class Material {
 public:
  explicit Material(MaterialEffect effect = MaterialEffect::None) : _effect(effect) {}

  MaterialEffect Effect() const { return _effect; }

  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value) { _colors[name] = value; }

  void DeclareFields(Fields& fields);

 private:
  MaterialEffect _effect;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
};

}  // namespace engine
