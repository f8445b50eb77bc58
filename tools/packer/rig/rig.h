#pragma once

#include "packer/base/json.h"

namespace packer {

// Bones, layers and animations as the artist writes them: SVG units, y down, degrees clockwise.
class Rig {
 public:
  explicit Rig(Path file);

  const Path& File() const { return file_; }
  bool HasBone(const std::string& bone) const { return bones_.contains(bone); }
  bool IsAtOrBeneath(std::string bone, const std::string& ancestor) const;
  bool HasAnimation(const std::string& name) const;
  bool AnimatesSlot(const std::string& slot) const;
  // The layer's place in the draw order. An unknown layer throws.
  size_t LayerIndex(const std::string& layer) const;

  // The same in the engine's measures. `slot_names` maps the names that animations use to the packed ones.
  Json PackedBones() const;
  Json PackedAnimations(const std::map<std::string, std::string>& slot_names) const;
  Json FigureOriginIn(const std::string& bone) const;

 private:
  struct Bone {
    std::string parent;
    double x = 0, y = 0;
  };

  Json PackedAnimation(const Json& source, const std::map<std::string, std::string>& slot_names) const;

  Path file_;
  Json source_;
  std::map<std::string, Bone> bones_;
};

}  // namespace packer
