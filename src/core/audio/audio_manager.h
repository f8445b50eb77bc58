/*
 * Declares the component that answers the game's audio requests through four sources. Named sounds
 * come from soundsList, while the voice and contest methods each hand a list of their own to
 * PlayAny. The two switches start as on and are replaced in Awake, which needs the music source to
 * be set by then, because it mutes or unmutes it.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/entities/entity_behaviour.h"
#include "core/events/audio_events.h"

namespace engine {
// Declarations are enough, as this header handles both types only through pointers and references.
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ribbon {

// Plays every sound of the game. It reads the two switches once; saving them is the settings window's job.
class AudioManager : public Subscribed<>, public IAudioManger {
 public:
  bool IsInitialize() const { return _isInitialize; }
  // Empties every list of clips.
  void UpdateSoundsLists();

  bool isMusicOn() const override { return _isMusicOn; }
  void SetIsMusicOn(bool isOn) override;
  bool isSoundsOn() const override { return _isSoundsOn; }
  // Changes the flag alone: a sound already playing runs on, and the next request sees the new
  // value.
  void SetIsSoundsOn(bool isOn) override { _isSoundsOn = isOn; }

  // With sounds on, throws ArgumentError if soundsList has no clip of that name.
  void PlaySound(SoundName soundName) override;
  // This and the other float methods return the length of the chosen clip, or 0 when nothing was
  // played.
  float PlayDollVoiceInMainMenu() override { return PlayAny(dollVoiceInMainMenuList, dollVoiceSource); }
  float PlayTouchVoiceInDressUp() override { return PlayAny(dollTouchDressUp, dollVoiceSource); }
  float PlayDollVoiceInSkinningCare() override { return PlayAny(dollVoiceInSkinningCare, dollVoiceSource); }
  float PlayDollHappyDressUpSounds() override { return PlayAny(dollHappyDressUpSounds, dollVoiceSource); }
  float PlayContestItemTouch() override { return PlayAny(contestItemTouch, contestSoundSource); }
  float PlayNewContestItemCongratulation() override {
    return PlayAny(newContestItemCongratulation, contestSoundSource);
  }
  float PlayDollLiked() override { return PlayAny(dollLiked, contestSoundSource); }
  void OnPickShower() override;
  void OnDropShower() override;
  void StartMusic() override;

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  using Clips = std::vector<std::shared_ptr<AudioClip>>;

  // The caller's name becomes the argument of the error, which shows where the lookup failed.
  std::shared_ptr<AudioClip> ClipOf(SoundName soundName, const char* caller) const;
  float PlayAny(const Clips& clips, const Ref<AudioSource>& source);

  Clips soundsList;
  Clips dollVoiceInMainMenuList;
  Clips dollTouchDressUp;
  Clips dollHappyDressUpSounds;
  Clips dollVoiceInSkinningCare;
  Clips contestItemTouch;
  Clips newContestItemCongratulation;
  Clips dollLiked;

  // Carries both the one-shots of PlaySound and the looping shower, so OnDropShower stops the
  // source for both.
  Ref<AudioSource> sounds;
  Ref<AudioSource> music;
  // PlayAny does not wait for silence, so two voices may overlap here.
  Ref<AudioSource> dollVoiceSource;
  Ref<AudioSource> contestSoundSource;

  bool _isInitialize = false;
  bool _isMusicOn = true;
  bool _isSoundsOn = true;
};

}  // namespace ribbon
