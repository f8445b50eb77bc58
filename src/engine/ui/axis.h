#pragma once

namespace engine {

// The value is the index of the coordinate in a vector.
enum class Axis { Horizontal = 0, Vertical = 1 };

}  // namespace engine
