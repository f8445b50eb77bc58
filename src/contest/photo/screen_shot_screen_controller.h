#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/contest_events.h"

namespace ribbon {

// Prepares the photo screen for a doll, and tears it down.
class ScreenShotScreenController : public Subscribed<>, public IWhiteScreenForPhoto {
 public:
  Task<> InitializeScreen(std::vector<std::string> /*backGroundsNames*/) { return {}; }
  void OnExitToMainMenu() {}

  bool IsAlreadyPhoto() const override { return false; }
  void SetIsAlreadyPhoto(bool) override {}
  void TakeScreenShot() override {}
};

}  // namespace ribbon
