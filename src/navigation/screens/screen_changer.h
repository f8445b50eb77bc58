#pragma once

#include "core/events/screen_changer_events.h"

namespace ribbon {

// Steps through the screens of skin care, of dress-up or of the photo.
class ScreenChanger : public virtual IScreenChanger {
 public:
  SceneNames SceneName() const override { return _sceneName; }
  int MaxIndexScreen() const override { return _maxIndexScreen; }
  void SetMaxIndexScreen(int count) override { _maxIndexScreen = count; }

  void ToInitialCurrentScreen() override { CurrentScreen = 0; }
  // On the last screen it stays there and sets `onNextScreen`.
  void NextScreen(bool& onNextScreen) override;
  // From the first screen it goes to -1 and sets `onPrevScreen`.
  void PrevScreen(bool& onPrevScreen) override;

 protected:
  // Registers with the screen index, which takes skin care, dress-up and photo in that order, once each. A
  // subclass that starts elsewhere than at 0 calls its own `ToInitialCurrentScreen` in its constructor.
  ScreenChanger(int countScreen, SceneNames sceneName);

  // Show the screen that `CurrentScreen` has just moved to.
  virtual void NextScreenRaiseEvent() = 0;
  virtual void PrevScreenRaiseEvent() = 0;

  // -1 is before the first screen.
  int CurrentScreen = 0;

 private:
  SceneNames _sceneName;
  int _maxIndexScreen;
};

}  // namespace ribbon
