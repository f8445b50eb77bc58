/*
 * Gives a renderer its own copy of a material when first asked, and another once a different one
 * is set; the weak pointer recognises the copy.
 */
#include "engine/draw/picture_renderer.h"

#include "engine/assets/bundle.h"

namespace engine {

Material& PictureRenderer::OwnMaterial() {
  if (!_material || _material != _ownMaterial.lock()) {
    _material = std::make_shared<Material>(_material ? *_material : Material());
    _ownMaterial = _material;
  }
  return *_material;
}

void PictureRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("sprite", _sprite);
  fields("material", _material);
}

}  // namespace engine
