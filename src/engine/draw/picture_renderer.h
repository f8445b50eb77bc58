#pragma once

#include "engine/draw/material.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

// What sprite renderers and images share.
//
// Fields: color, sprite, material.
class PictureRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  virtual void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  // A material that nobody else has, copied from the shared one if need be.
  Material& OwnMaterial();

  void DeclareFields(Fields& fields) override;

 private:
  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Material> _material;
  std::weak_ptr<Material> _ownMaterial;
};

}  // namespace engine
