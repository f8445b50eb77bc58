#pragma once

#include "packer/base/json.h"
#include "packer/picture/image.h"

namespace packer {

// The sprites of a bundle's packed entries, read back as the game reads them.
class SpriteReader {
 public:
  explicit SpriteReader(const Entries& entries) : entries_(entries) {}

  // The records of the atlas `name`, by their names.
  std::map<std::string, Json> Atlas(const std::string& name) const;
  Image Pixels(const Json& sprite);

  // Draws with the sprite's pivot at the pen's origin, which measures in SVG units.
  void Draw(cairo_t* pen, const Json& sprite, Color tint = {});

 private:
  const Entries& entries_;
  std::map<std::string, Image> textures_;
};

struct Pose {
  std::string animation;  // Empty for the set-up pose.
  double time = 0;
  std::map<std::string, bool> shown;  // Slots that differ from the set-up pose.
};

// A packed skeleton that can be drawn.
class Puppet {
 public:
  Puppet(const Entries& entries, const std::string& name);

  const Json& Animations() const { return skeleton_.at("animations"); }

  // Draws about the pen's origin, in SVG units.
  void Draw(cairo_t* pen, const Pose& pose);

 private:
  void EnterBone(cairo_t* pen, const std::string& name, const Json& animation, double time) const;

  SpriteReader reader_;
  Json skeleton_;
  std::map<std::string, Json> sprites_;
  std::map<std::string, Json> bones_;
};

}  // namespace packer
