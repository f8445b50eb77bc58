#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// A colour slider.
class Slider : public EntityBehaviour {};

}  // namespace ribbon
