#pragma once

#include "core/types/sides_enum.h"

namespace ribbon {

// The side of the centre on which a doll at that x stands.
inline SidesEnum SideOf(float x) { return x > 0 ? SidesEnum::RightSide : SidesEnum::LeftSide; }

// The side from which dolls arrive while the row is shifted by that much.
inline SidesEnum ArrivingSide(float shift) { return shift > 0 ? SidesEnum::LeftSide : SidesEnum::RightSide; }

// A shorter row does not wrap round.
inline constexpr unsigned kShortestEndlessRow = 4;

}  // namespace ribbon
