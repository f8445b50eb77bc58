/*
 * Plays clips by name or at random from a list. PlaySound and the shower find their clip in
 * soundsList and share one source, while PlayAny serves the voices and contest sounds on the
 * source it is given. The sound switch is checked when a sound is asked for; the music switch acts
 * on the music source itself.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "core/saved/game_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void AudioManager::DeclareFields(Fields& fields) {
  fields("soundsList", soundsList);
  fields("dollVoiceInMainMenuList", dollVoiceInMainMenuList);
  fields("dollTouchDressUp", dollTouchDressUp);
  fields("dollHappyDressUpSounds", dollHappyDressUpSounds);
  fields("dollVoiceInSkinningCare", dollVoiceInSkinningCare);
  fields("contestItemTouch", contestItemTouch);
  fields("newContestItemCongratulation", newContestItemCongratulation);
  fields("dollLiked", dollLiked);
  fields("sounds", sounds);
  fields("music", music);
  fields("dollVoiceSource", dollVoiceSource);
  fields("contestSoundSource", contestSoundSource);
}

void AudioManager::Awake() {
  SetIsMusicOn(GameDataManager::GetMusicState());
  SetIsSoundsOn(GameDataManager::GetSoundsState());
  // Set last, so whoever sees the flag also finds both switches as they were saved.
  _isInitialize = true;
}

void AudioManager::UpdateSoundsLists() {
  // A new list of clips has to be added here too, or it would keep its contents.
  for (Clips* clips :
       {&soundsList, &dollVoiceInMainMenuList, &dollTouchDressUp, &dollHappyDressUpSounds,
        &dollVoiceInSkinningCare, &contestItemTouch, &newContestItemCongratulation, &dollLiked}) {
    clips->clear();
  }
}

void AudioManager::SetIsMusicOn(bool isOn) {
  _isMusicOn = isOn;
  // Only the mute changes. Playback is neither started nor stopped, so StartMusic may be called
  // while music is off.
  music->SetMute(!isOn);
}

void AudioManager::PlaySound(SoundName soundName) {
  if (!_isSoundsOn) return;
  const std::shared_ptr<AudioClip> clip = ClipOf(soundName, "PlaySound");
  // These two are asked for at every step of a drag, and would pile up.
  const bool waitsForSilence = soundName == SoundName::brush || soundName == SoundName::tweezers;
  // IsPlaying asks about the shared source, not one clip, so another sound on it holds these two
  // back as well.
  if (!waitsForSilence || !sounds->IsPlaying()) sounds->PlayOneShot(clip);
}

void AudioManager::OnPickShower() {
  if (!_isSoundsOn) return;
  sounds->SetClip(ClipOf(SoundName::shower, "OnPickShower"));
  sounds->SetLoop(true);
  sounds->Play();
}

void AudioManager::OnDropShower() {
  // The switch is not checked here: a shower begun with sounds on has to stop even if they were
  // turned off since.
  sounds->Stop();
  sounds->SetClip(nullptr);
  sounds->SetLoop(false);
}

void AudioManager::StartMusic() {
  music->SetLoop(true);
  music->Play();
}

std::shared_ptr<AudioClip> AudioManager::ClipOf(SoundName soundName, const char* caller) const {
  // A clip is found only if its name equals the enumerator's, as "brush" for SoundName::brush.
  const auto clip = std::ranges::find(soundsList, EnumName(soundName), &AudioClip::Name);
  if (clip == soundsList.end()) throw ArgumentError(caller);
  return *clip;
}

float AudioManager::PlayAny(const Clips& clips, const Ref<AudioSource>& source) {
  // The 0 covers both sounds being off and an empty list, so an empty list is no error here,
  // unlike a missing name in ClipOf.
  if (!_isSoundsOn || clips.empty()) return 0;
  const std::shared_ptr<AudioClip>& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
  source->PlayOneShot(clip);
  return clip->Length();
}

}  // namespace ribbon
