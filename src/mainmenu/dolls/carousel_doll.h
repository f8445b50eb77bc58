#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/mainmenu_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"
#include "engine/scene/node.h"

namespace ribbon {

// What a doll of the carousel and a download's placeholder have in common.
class CarouselDoll : public Doll, public IDollInMainMenu, public IEntityDependedOnResolution {
 public:
  const std::string& uniqueName() const override { return _uniqueName; }
  void SetUniqueName(std::string name) override { _uniqueName = std::move(name); }
  int LocalId() const override { return _localId; }
  void SetLocalId(int id) override { _localId = id; }

  void GetRequiredPosSettings() override { _screenWight = GetPosSettings().mainMenuSettings.screenWight; }

 protected:
  void Start() override { GetRequiredPosSettings(); }

  // On the screen, or about to enter it.
  bool IsNearCentre() const { return IsOnOrNearScreen(node().Position().x, _screenWight); }

 private:
  std::string _uniqueName;
  int _localId = 0;
  float _screenWight = 11;
};

}  // namespace ribbon
