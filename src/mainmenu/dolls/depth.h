#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace ribbon {

// The main doll stands one unit before the others. Depth alone decides nothing, so she is also drawn later,
// and hit first.
inline void SetInFront(Node& doll, bool isInFront) {
  constexpr int kFrontOrder = 10;
  doll.SetLocalPosition(Vec3(Vec2(doll.LocalPosition()), isInFront ? -1 : 0));
  doll.SetSortingOrder(isInFront ? kFrontOrder : 0);
}

}  // namespace ribbon
