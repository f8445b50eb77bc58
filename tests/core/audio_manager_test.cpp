/*
 * Runs the audio manager inside a started core scene and judges it mostly by playedSounds, the
 * list of clip names that grows as sounds start. Requests go either over the event bus or straight
 * to the manager, and what a test saved before the start decides whether sounds are heard and
 * music is muted.
 */
#include "core/audio/audio_manager.h"
#include "core/saved/game_data_manager.h"
#include "core_scene_test.h"
#include "engine/audio/audio_source.h"

namespace ribbon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

class AudioManagerTest : public CoreSceneTest {
 protected:
  // Not run by the fixture itself, so a test can write saved settings first; audio is unset until
  // then.
  void Start() { audio = StartCore().GetComponentInChildren<AudioManager>(); }
  AudioSource& Source(std::string_view name) {
    return *audio->node().Find(name)->GetComponent<AudioSource>();
  }

  Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, EveryNameHasItsClipAndEveryVoiceItsList) {
  Start();
  for (int i = 0; i <= static_cast<int>(SoundName::swing); ++i) {
    // Brush and tweezers are skipped while something sounds, which would leave the list one short
    // of i + 1.
    audio->OnDropShower();
    EventBus::Send(&IAudioManger::PlaySound, static_cast<SoundName>(i));
    ASSERT_THAT(playedSounds, SizeIs(i + 1));
    EXPECT_EQ(playedSounds.back(), EnumName(static_cast<SoundName>(i)));
  }

  const std::pair<float (IAudioManger::*)(), std::string> voices[] = {
      {&IAudioManger::PlayDollVoiceInMainMenu, "voice_menu"},
      {&IAudioManger::PlayTouchVoiceInDressUp, "voice_touch"},
      {&IAudioManger::PlayDollVoiceInSkinningCare, "voice_care"},
      {&IAudioManger::PlayDollHappyDressUpSounds, "voice_happy"},
      {&IAudioManger::PlayContestItemTouch, "pet_touch"},
      {&IAudioManger::PlayNewContestItemCongratulation, "congratulation"},
      {&IAudioManger::PlayDollLiked, "liked"}};
  for (const auto& [play, clips] : voices) {
    const float length = EventBus::Query(play);
    // A voice has a list of clips, so only the start of the name is fixed; the length is then
    // checked against whichever clip was picked.
    EXPECT_THAT(playedSounds.back(), StartsWith(clips));
    EXPECT_EQ(length, Resources().Load<AudioClip>("sounds/" + playedSounds.back())->Length());
  }
}

TEST_F(AudioManagerTest, OnlyBrushAndTweezersWaitForSilence) {
  Start();
  audio->OnPickShower();
  // The shower still sounds after ten seconds, so brush and tweezers are dropped while both
  // buttons play. Once it stops, the first brush plays and silences the second: four names in all.
  StepSeconds(10);
  for (SoundName name : {SoundName::brush, SoundName::tweezers, SoundName::button, SoundName::button})
    audio->PlaySound(name);
  audio->OnDropShower();
  audio->PlaySound(SoundName::brush);
  audio->PlaySound(SoundName::brush);
  EXPECT_THAT(playedSounds, ElementsAre("shower", "button", "button", "brush"));
}

TEST_F(AudioManagerTest, SavedSwitchesSilenceSoundsAndMuteTheRunningMusic) {
  GameDataManager::SaveMusicState(false);
  GameDataManager::SaveSoundsState(false);
  Start();
  EXPECT_TRUE(audio->IsInitialize());
  audio->PlaySound(SoundName::button);
  audio->OnPickShower();
  EXPECT_EQ(audio->PlayDollLiked(), 0);
  EXPECT_THAT(playedSounds, IsEmpty());

  audio->StartMusic();
  EXPECT_TRUE(Source("Music").IsMuted());
  // Muted music keeps running. Switching it on only unmutes it, so "music" is listed once.
  StepSeconds(200);
  audio->SetIsMusicOn(true);
  EXPECT_TRUE(Source("Music").IsPlaying());
  EXPECT_FALSE(Source("Music").IsMuted());
  EXPECT_THAT(playedSounds, ElementsAre("music"));
}

TEST_F(AudioManagerTest, AMissingEffectIsAnErrorButAnEmptyVoiceListIsNot) {
  Start();
  // Called without arguments, this leaves no clips to find: effects throw with the name of the
  // called method, while a voice returns length 0.
  audio->UpdateSoundsLists();
  EXPECT_THAT([&] { audio->PlaySound(SoundName::photo); }, ThrowsMessage<ArgumentError>(StrEq("PlaySound")));
  EXPECT_THAT([&] { audio->OnPickShower(); }, ThrowsMessage<ArgumentError>(StrEq("OnPickShower")));
  EXPECT_EQ(audio->PlayDollVoiceInMainMenu(), 0);
}

}  // namespace
}  // namespace ribbon
