#pragma once

#include "engine/base/errors.h"
#include "navigation/screens/screen_changer.h"

namespace ribbon {

// The photo screen's one step of the screen index.
class ScreenShotScreenChanger final : public ScreenChanger, public IScreenShotScreenChanger {
 public:
  ScreenShotScreenChanger(int countScreens, SceneNames sceneName, Ref<Node> dollParent, Ref<Node> petParent)
      : ScreenChanger(countScreens, sceneName),
        _dollParent(std::move(dollParent)),
        _petParent(std::move(petParent)) {}

  void OnEnterScene(bool isNextScreen) override;

 private:
  // With one screen there is no step within it.
  void NextScreenRaiseEvent() override { throw NotImplementedError(); }
  void PrevScreenRaiseEvent() override { throw NotImplementedError(); }

  Ref<Node> _dollParent;
  Ref<Node> _petParent;
};

}  // namespace ribbon
