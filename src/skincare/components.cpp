/*
 * Registers the skin-care components, from the controller and the doll to the blemishes, their
 * places and the tools, with the registry that is current when the function is called.
 */
#include "skincare/components.h"

#include "engine/scene/component_registry.h"
#include "skincare/blemishes/bad_circle.h"
#include "skincare/blemishes/coloring_raw_image.h"
#include "skincare/blemishes/eyebrow_hair.h"
#include "skincare/blemishes/mask.h"
#include "skincare/blemishes/spawn_places.h"
#include "skincare/doll_skinning_care.h"
#include "skincare/skin_care_controller.h"
#include "skincare/skin_care_settings.h"
#include "skincare/tools/brush.h"
#include "skincare/tools/cotton.h"
#include "skincare/tools/cream.h"
#include "skincare/tools/cucumber.h"
#include "skincare/tools/patches.h"
#include "skincare/tools/shower.h"
#include "skincare/tools/tweezers.h"

namespace ribbon {

void RegisterSkinCareComponents() {
  // Held by reference, so that the calls below fill the current registry and not a copy.
  ComponentRegistry& registry = ComponentRegistry::Current();
  registry.Add<SkinCareController, SkinCareSettings, DollSkinningCare>();
  registry.Add<Acne, Dirt, EyebrowHair, EyebrowHairs, BadCircle, Mask, ColoringRawImage>();
  // The final place classes are registered, not their shared bases, so a new kind of place needs
  // its own entry here.
  registry.Add<AcneArea, DirtArea, BadCirclePoint, MaskPoint, DirtPoint, EyebrowHairsPoint,
               PointOfTreatmentWithCucumbersOrPatches>();
  registry.Add<SlotOnTable, CreamSlot, CreamOnTable, CreamActive, DropOfCream, CottonOnTable, CottonActive>();
  registry
      .Add<PatchesOnTable, PatchesActive, HealingPatches, CucumberOnTable, CucumberActive, HealingСucumber>();
  registry.Add<TweezerOnTable, TweezerActive, BrushOnTable, BrushActive>();
  registry.Add<ShowerOnTable, ShowerActive, DropOfWater, InteractionPoint>();
}

}  // namespace ribbon
