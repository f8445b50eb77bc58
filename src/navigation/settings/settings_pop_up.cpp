/*
 * Runs the settings window: two sound switches, the language list, the legal links and the consent
 * button. `Start` reads the audio state and builds the language menu from the window's fields. A
 * tap on a switch changes its state, saves it and sends it to the audio manager at once; only the
 * sound, picture and label wait for the press animation. Button handlers are bound by name in
 * `DeclareFields`, and a language change translates both labels again.
 */
#include "navigation/settings/settings_pop_up.h"

#include "core/events/audio_events.h"
#include "core/events/localization_events.h"
#include "core/events/services_events.h"
#include "core/saved/game_data_manager.h"
#include "device/consent.h"
#include "engine/base/log.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "navigation/windows/legal_links.h"
#include "navigation/windows/press_animation.h"
#include "services/ads/coroutine_runner.h"

namespace ribbon {

namespace {

void PlayButtonSound() { EventBus::Send(&IAudioManger::PlaySound, SoundName::button); }

}  // namespace

void SettingsPopUp::Switch::ShowPicture() const {
  button->node().GetComponent<Image>()->SetSprite(isOn ? on : off);
}

void SettingsPopUp::Switch::ShowLabel() const {
  label->TextField()->SetText(isOn ? label->TextOn() : label->TextOff());
}

// A failed lookup is logged and the old text stays. The label is redrawn after `SetText`, because
// it shows the on or off text that the label holds at that moment.
void SettingsPopUp::Switch::Translate(const std::string& key) const {
  RunLogged([&] { label->SetText(EventBus::Query(&ILocalizationManager::GetText, key)); });
  ShowLabel();
}

void SettingsPopUp::Start() {
  OfferConsentSettings();
  _dropDownMenu =
      std::make_unique<ChoseLanguageDropDownMenu>(dropdownMenu, arrowDown, arrowUp, arrow, timeBtnAnim);
  music.isOn = EventBus::Query(&IAudioManger::isMusicOn);
  sounds.isOn = EventBus::Query(&IAudioManger::isSoundsOn);
  music.ShowPicture();
  sounds.ShowPicture();
}

void SettingsPopUp::OfferConsentSettings() {
  const AgeStatus age = EventBus::Query(&IChildAgreement::AgeStatus);
  const bool doesConsentApply = device::ConsentService::Current().IsRequiredOrObtained();
  // The button shows only when consent applies and the player is not under 16; either condition
  // alone hides it.
  consentSettings->SetActive(doesConsentApply && age != AgeStatus::Under16);
  // This leaves `Start` before the language menu exists, which is why the drop-down handlers check
  // `_dropDownMenu`.
  if (age == AgeStatus::None) throw ArgumentError("Не установлен возраст");
}

Task<> SettingsPopUp::PressCloseAndHide() {
  PlayButtonSound();
  co_await PressAnimation(*this, &close->node(), timeBtnAnim);
  // Hidden, not destroyed, so the switches and the language menu are kept for the next `Show`.
  node().SetActive(false);
}

void SettingsPopUp::OnSoundsBtnClick() {
  sounds.isOn = !sounds.isOn;
  // A failed save is logged and the new state still takes effect.
  RunLogged([this] { GameDataManager::SaveSoundsState(sounds.isOn); });
  EventBus::Send(&IAudioManger::SetIsSoundsOn, sounds.isOn);
  AnimateSwitch(sounds);
}

void SettingsPopUp::OnMusicBtnClick() {
  music.isOn = !music.isOn;
  RunLogged([this] { GameDataManager::SaveMusicState(music.isOn); });
  EventBus::Send(&IAudioManger::SetIsMusicOn, music.isOn);
  AnimateSwitch(music);
}

void SettingsPopUp::AnimateSwitch(const Switch& flipped) {
  // The callback keeps a reference, so `flipped` must be a member of this window and not a
  // temporary. It reads `isOn` when it runs: after two quick taps from on, the state is on again
  // and that is what gets drawn.
  PressAnimation(*this, &flipped.button->node(), timeBtnAnim, [&flipped] {
    PlayButtonSound();
    flipped.ShowPicture();
    flipped.ShowLabel();
  }).Forget();
}

void SettingsPopUp::OnChoseLanguage() {
  PlayButtonSound();
  // The drop-down's value is the position of the chosen option, which the menu uses as the
  // language index.
  if (_dropDownMenu) _dropDownMenu->OnChoseLanguage(dropdownMenu->Value());
}

void SettingsPopUp::OnOpenDropDown() {
  PlayButtonSound();
  if (!_dropDownMenu) return;
  PressAnimation(*this, &arrow->node(), timeBtnAnim, [this] { _dropDownMenu->OnOpenDropDown(); }).Forget();
}

void SettingsPopUp::OnPrivacyPolicyClick() { OpenPrivacyPolicy(); }

void SettingsPopUp::OnTermsOfUseClick() { OpenTermsOfUse(); }

void SettingsPopUp::OnConsentSettingsClick() {
  // The error is empty when the form was dismissed without trouble.
  const auto onDismissed = [](const std::optional<device::ConsentError>& error) {
    if (error) LogError("Error showing privacy options form with error: " + error->message);
  };
  device::ConsentService::Current().ShowPrivacyOptionsForm(CoroutineRunner::OnMainThread(this, onDismissed));
}

void SettingsPopUp::OnChangeLanguage() {
  music.Translate("key.music");
  sounds.Translate("key.sounds");
}

// Only stores the sprites. The language menu takes its own copies of the arrows in `Start`, and a
// switch is redrawn by `Start` or a press, so a later call does not change what is on show by
// itself.
void SettingsPopUp::SetSprites(std::shared_ptr<Sprite> musicOnSprite, std::shared_ptr<Sprite> musicOffSprite,
                               std::shared_ptr<Sprite> soundOnSprite, std::shared_ptr<Sprite> soundOffSprite,
                               std::shared_ptr<Sprite> arrowUpSprite,
                               std::shared_ptr<Sprite> arrowDownSprite) {
  music.on = std::move(musicOnSprite);
  music.off = std::move(musicOffSprite);
  sounds.on = std::move(soundOnSprite);
  sounds.off = std::move(soundOffSprite);
  arrowUp = std::move(arrowUpSprite);
  arrowDown = std::move(arrowDownSprite);
}

void SettingsPopUp::DeclareFields(Fields& fields) {
  PopUp::DeclareFields(fields);
  fields("timeBtnAnim", timeBtnAnim);
  // Both switches are spread over flat field names; the plain name, here `sounds`, stands for the
  // button.
  fields("sounds", sounds.button);
  fields("soundsOn", sounds.on);
  fields("soundsOff", sounds.off);
  fields("soundsText", sounds.label);
  fields("music", music.button);
  fields("musicOn", music.on);
  fields("musicOff", music.off);
  fields("musicText", music.label);
  fields("close", close);
  fields("dropdownMenu", dropdownMenu);
  fields("arrow", arrow);
  fields("arrowDown", arrowDown);
  fields("arrowUp", arrowUp);
  fields("consentSettings", consentSettings);

  // Handlers are looked up under these strings, so renaming a method must leave its string as it
  // is.
  fields.Method("Close", [this] { Close(); });
  fields.Method("OnSoundsBtnClick", [this] { OnSoundsBtnClick(); });
  fields.Method("OnMusicBtnClick", [this] { OnMusicBtnClick(); });
  fields.Method("OnChoseLanguage", [this] { OnChoseLanguage(); });
  fields.Method("OnOpenDropDown", [this] { OnOpenDropDown(); });
  fields.Method("OnPrivacyPolicyClick", [this] { OnPrivacyPolicyClick(); });
  fields.Method("OnTermsOfUseClick", [this] { OnTermsOfUseClick(); });
  fields.Method("OnConsentSettingsClick", [this] { OnConsentSettingsClick(); });
}

}  // namespace ribbon
