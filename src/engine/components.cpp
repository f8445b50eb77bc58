/*
 * Adds the engine's component types to the current registry, grouped into drawing, input,
 * interface and sound.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/draw/rect_mask.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/input/colliders.h"
#include "engine/input/raycasters.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fit_to_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_size_group.h"

namespace engine {

void RegisterEngineComponents() {
  // Asks for the registry that is current at the time of the call, so that one must be in place
  // beforehand.
  ComponentRegistry& registry = ComponentRegistry::Current();
  // The types are template arguments, so a new component needs its header included above as well
  // as a place in one of these lists.
  registry.Add<Camera, SpriteRenderer, Image, Text, RectMask, ParticleSystem, SkeletonAnimation,
               SkeletonGraphic>();
  registry.Add<BoxCollider2D, CapsuleCollider2D, CircleCollider2D, PhysicsRaycaster, GraphicRaycaster>();
  registry.Add<Canvas, Button, ScrollRect, Dropdown, StackLayout, FitToText, TextSizeGroup>();
  registry.Add<AudioSource>();
}

}  // namespace engine
