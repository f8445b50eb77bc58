#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/scene_names.h"
#include "engine/data/fields.h"

namespace ribbon {

// The parent of one screen's windows.
class PopUpHolder final : public EntityBehaviour {
 public:
  void DeclareFields(Fields& fields) override { fields("sceneName", sceneName); }

  SceneNames sceneName = SceneNames::MainMenu;
};

}  // namespace ribbon
