#pragma once

#include "navigation/screens/screen_changer.h"

namespace ribbon {

// Steps through the category pages.
class DressUpScreenChanger final : public ScreenChanger, public IDressUpScreenChanger {
 public:
  DressUpScreenChanger(int countScreen, SceneNames sceneName, Ref<Node> dollParent, Ref<Node> petParent);

  void ToInitialCurrentScreen() override { CurrentScreen = -1; }
  void OnEnterScene(bool isNextElem) override;
  // Brings the doll and her pet back from the photo screen.
  void GetDollOnThisScreen() const;

 private:
  void NextScreenRaiseEvent() override;
  void PrevScreenRaiseEvent() override { NextScreenRaiseEvent(); }

  Ref<Node> _dollParent;
  Ref<Node> _petParent;
};

}  // namespace ribbon
