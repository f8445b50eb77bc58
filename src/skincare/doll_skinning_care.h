#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// The close-up of the doll whose face is treated.
class DollSkinningCare : public Doll {};

}  // namespace ribbon
