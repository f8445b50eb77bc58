#pragma once

#include "packer/base/cache.h"
#include "packer/picture/picture.h"

namespace packer {

// Pictures that are shown together, packed on textures of at most 1024 pixels a side unless one is larger.
class TextureSet {
 public:
  // Takes the set from the cache, or else calls `draw` for each of the `count` pictures, side by side.
  TextureSet(Cache& cache, const std::string& inputs, size_t count,
             const std::function<Picture(size_t)>& draw);

  // Adds the textures to `entries` as "<stem>.<n>.png", and returns the sprites' records in their order.
  Json AddTo(Entries& entries, const std::string& stem) const;

 private:
  const Cache::Blobs* blobs_;  // The records, then the textures.
};

// A whole drawing as a PNG file.
const std::string& PlainPng(Cache& cache, const Drawing& drawing);

}  // namespace packer
