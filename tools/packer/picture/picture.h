#pragma once

#include "packer/base/json.h"
#include "packer/picture/drawing.h"

namespace packer {

// The pixels of a sprite, and the fields of its record that don't depend on its place on a texture.
struct Picture {
  Image image;
  Json record;
  bool alone = false;    // Fills a texture of its own.
  bool compact = false;  // May be stored with a palette. Wide, soft gradients would show bands.
};

// A whole drawing, as its `data-` attributes ask.
Picture DrawSprite(const Drawing& drawing);

// One piece of a rigged drawing, trimmed, with its pivot at the figure's origin.
Picture DrawPiece(const Drawing& drawing, size_t piece, double highest_density);

// An untrimmed picture with its pivot in the middle.
Picture Centred(const Image& image, double pixels_per_unit);

}  // namespace packer
