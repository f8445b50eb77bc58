#include "dressup/components.h"

#include "dressup/doll_dress_up.h"
#include "dressup/dress_up_controller.h"
#include "dressup/dress_up_settings.h"
#include "dressup/pets/pets_controller.h"
#include "dressup/wardrobe/saved_catalogue.h"
#include "dressup/zoom_controller.h"
#include "engine/scene/component_registry.h"

namespace ribbon {

void RegisterDressUpComponents() {
  ComponentRegistry& registry = ComponentRegistry::Current();
  registry.Add<DressUpController, DressUpSettings, DollDressUp, ZoomController, UnpackDoll::DollParser>();
  registry.Add<HueSlider, SaturationSlider, ValueSlider, SliderHandle, LeftSlidersWithCloseAndColorButtons,
               RightSliders, ChoseColorNumberButtons, ButtonClosePalette>();
  registry.Add<PreviewFrame, PreviewBehaviour, PaletteButton, MiddleButton, LeftBtn, RightBtn>();
  registry.Add<PetsController, Pet, PetInUI, PetParent>();
}

}  // namespace ribbon
