#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// A tool that lies on the table.
class FaceCareToolOnTable : public EntityBehaviour {};

}  // namespace ribbon
