#pragma once

#include "engine/scene/component.h"

namespace engine {

// Clips its node's descendants to the upright box around the node's rectangle. It has no fields.
class RectMask final : public Component {};

}  // namespace engine
