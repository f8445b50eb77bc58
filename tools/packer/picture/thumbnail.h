#pragma once

#include "packer/picture/texture_set.h"

namespace packer {

struct TintedPiece {
  DrawingPtr drawing;
  size_t index = 0;
  Color tint;
  bool is_subject = true;  // Otherwise it is only there for the subject to be seen on.
};

enum class Framing {
  kWhole,    // Everything fits; the two halves of a pair, such as gloves, are moved together.
  kCloseUp,  // A round cut-out about the subject.
};

// One centred sprite, two world units square, of pieces in their draw order.
TextureSet Thumbnail(Cache& cache, const std::vector<TintedPiece>& pieces, Framing framing);

}  // namespace packer
