#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, InBack, OutBack };

// How far a movement has come when this fraction of its time has passed: 0 at 0 and 1 at 1.
float Eased(Ease ease, float fraction);

}  // namespace engine
