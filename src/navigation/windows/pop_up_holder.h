#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/scene_names.h"
#include "engine/base/ref.h"
#include "engine/data/fields.h"

namespace ribbon {

// The parent of one screen's windows.
class PopUpHolder final : public EntityBehaviour {
 public:
  void DeclareFields(Fields& fields) override { fields("sceneName", sceneName); }

  SceneNames sceneName = SceneNames::MainMenu;
  // The framed windows that are open on it, which decide among themselves which one shows its title.
  std::vector<Ref<class WindowFrame>> openFrames;
};

}  // namespace ribbon
