#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// The doll that is dressed.
class DollDressUp : public Doll {};

}  // namespace ribbon
