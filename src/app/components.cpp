#include "app/components.h"

#include "core/components.h"

namespace ribbon {

void RegisterGameComponents() { RegisterCoreComponents(); }

}  // namespace ribbon
