#pragma once

namespace ribbon {

// A direction or a side of the face. The values serve as signs.
enum class SidesEnum { None = 0, LeftSide = -1, RightSide = 1 };

}  // namespace ribbon
