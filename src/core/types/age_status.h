#pragma once

namespace ribbon {

// The player's age band. The values are saved.
enum class AgeStatus { None = 0, Under16 = 1, More16 = 2 };

}  // namespace ribbon
