/*
 * Ties the general stepping of ScreenChanger to skin care's events, and holds a busy flag for
 * treatments.
 */
#pragma once

#include "navigation/screens/screen_changer.h"

namespace ribbon {

// Steps through the skin-care screens by sliding the table.
class SkinCareScreenChanger final : public ScreenChanger, public ISkinCareScreenChanger {
 public:
  SkinCareScreenChanger(int countScreen, SceneNames sceneName) : ScreenChanger(countScreen, sceneName) {}

  void OnEnterScene(bool isNextElem) override;
  void Treat() override;
  bool WaitWhenItTrue() const override { return _waitWhenItTrue; }
  void SetWaitWhenItTrue(bool isBusy) override { _waitWhenItTrue = isBusy; }

 private:
  void NextScreenRaiseEvent() override;
  void PrevScreenRaiseEvent() override;

  // CreamActive raises it once the jar is up, and lowers it when the treatment ends, in whatever
  // way.
  bool _waitWhenItTrue = false;
};

}  // namespace ribbon
