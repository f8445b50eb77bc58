#include "skincare/components.h"

#include "engine/scene/component_registry.h"
#include "skincare/skin_care_controller.h"

namespace ribbon {

void RegisterSkinCareComponents() { ComponentRegistry::Current().Add<SkinCareController>(); }

}  // namespace ribbon
