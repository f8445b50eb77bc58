#include "dressup/components.h"

#include "dressup/dress_up_controller.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

void RegisterDressUpComponents() { ComponentRegistry::Current().Add<DressUpController>(); }

}  // namespace ribbon
