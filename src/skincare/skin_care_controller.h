#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// Builds the skin-care screens for a doll, and tears them down.
class SkinCareController : public EntityBehaviour {
 public:
  Task<> InitializeScreen(std::string /*dollName*/) { return {}; }
  void OnExitToMainMenu() {}
};

}  // namespace ribbon
