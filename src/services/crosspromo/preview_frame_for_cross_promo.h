#pragma once

#include "dressup/thumbnails/frame.h"

namespace ribbon {

// A cell of the thumbnail list that offers another app.
class PreviewFrameForCrossPromo : public Frame {
 public:
  // Its cell.
  Ref<Node> Parent;
};

}  // namespace ribbon
