#pragma once

#include "core/bus/event_bus.h"
#include "core/types/sound_name.h"

namespace ribbon {

struct IAudioManger : EventInterface<IAudioManger> {
  virtual bool isMusicOn() const = 0;
  // The music keeps running, muted.
  virtual void SetIsMusicOn(bool isOn) = 0;
  virtual bool isSoundsOn() const = 0;
  virtual void SetIsSoundsOn(bool isOn) = 0;

  virtual void PlaySound(SoundName soundName) = 0;

  // Each plays a random clip of its kind and gives its length in seconds: 0 with sounds off.
  virtual float PlayDollVoiceInMainMenu() = 0;
  virtual float PlayTouchVoiceInDressUp() = 0;
  virtual float PlayDollVoiceInSkinningCare() = 0;
  virtual float PlayDollHappyDressUpSounds() = 0;
  virtual float PlayContestItemTouch() = 0;
  virtual float PlayNewContestItemCongratulation() = 0;
  virtual float PlayDollLiked() = 0;

  virtual void OnPickShower() = 0;
  virtual void OnDropShower() = 0;
  virtual void StartMusic() = 0;
};

}  // namespace ribbon
