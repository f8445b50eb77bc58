#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// Prepares the photo screen for a doll, and tears it down.
class ScreenShotScreenController : public EntityBehaviour {
 public:
  Task<> InitializeScreen(std::vector<std::string> /*backGroundsNames*/) { return {}; }
  void OnExitToMainMenu() {}
};

}  // namespace ribbon
