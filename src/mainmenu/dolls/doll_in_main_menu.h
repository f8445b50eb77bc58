#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// A doll of the carousel.
class DollInMainMenu : public Doll {};

}  // namespace ribbon
