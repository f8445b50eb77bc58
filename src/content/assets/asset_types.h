#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/template.h"
#include "engine/tasks/task.h"

// What the asset loaders hand out.
namespace engine {
class ParticleSystem;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace ribbon {

class DollDressUp;
class DollInMainMenu;
class DollSkinningCare;
class SlotOnTable;
struct SerializableSlotsNames;
struct SetOfSlotOnTable;

}  // namespace ribbon
