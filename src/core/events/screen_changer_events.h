#pragma once

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "core/types/scene_names.h"

namespace ribbon {

// Steps through the screens of one part of the game. Derive from it virtually.
struct IScreenChanger : EventInterface<IScreenChanger> {
  virtual void ToInitialCurrentScreen() = 0;
  virtual SceneNames SceneName() const = 0;
  virtual int MaxIndexScreen() const = 0;
  virtual void SetMaxIndexScreen(int count) = 0;
  virtual void OnEnterScene(bool isNextElem) = 0;
  virtual void NextScreen(bool& onNextScreen) = 0;
  virtual void PrevScreen(bool& onPrevScreen) = 0;
};

struct ISkinCareScreenChanger : EventInterface<ISkinCareScreenChanger>,
                                virtual IScreenChanger,
                                virtual IWaitebleBool {
  // Freezes the top buttons for as long as the busy flag is set.
  virtual void Treat() = 0;
};

struct IDressUpScreenChanger : EventInterface<IDressUpScreenChanger>, virtual IScreenChanger {};

struct IScreenShotScreenChanger : EventInterface<IScreenShotScreenChanger>, virtual IScreenChanger {};

}  // namespace ribbon
