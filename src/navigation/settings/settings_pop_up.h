/*
 * Declares the settings window, which is kept when closed and shown again by activating its node.
 * Each switch bundles its button, sprites, label and state, so that music and sounds share the
 * same drawing code. The window listens for language changes only while it is enabled.
 */
#pragma once

#include <memory>

#include "core/localization/localized_texts.h"
#include "engine/ui/button.h"
#include "navigation/settings/language_menu.h"
#include "navigation/windows/pop_up.h"

namespace ribbon {

// Music, sounds and language, each applied and saved at once; and the links to the legal pages.
class SettingsPopUp final : public PopUp, public IGettingEventThenLanguageChanged {
 public:
  bool IsDestroyOnClose() const override { return false; }
  void Show() override { node().SetActive(true); }
  // The window goes once its close button has sprung back.
  void Close() override { PressCloseAndHide().Forget(); }

  void OnSoundsBtnClick();
  void OnMusicBtnClick();
  void OnChoseLanguage();
  void OnOpenDropDown();
  void OnPrivacyPolicyClick();
  void OnTermsOfUseClick();
  void OnConsentSettingsClick();
  void OnChangeLanguage() override;

  void SetSprites(std::shared_ptr<Sprite> musicOnSprite, std::shared_ptr<Sprite> musicOffSprite,
                  std::shared_ptr<Sprite> soundOnSprite, std::shared_ptr<Sprite> soundOffSprite,
                  std::shared_ptr<Sprite> arrowUpSprite, std::shared_ptr<Sprite> arrowDownSprite);

  void DeclareFields(Fields& fields) override;

 private:
  struct Switch {
    Ref<Button> button;
    std::shared_ptr<Sprite> on;
    std::shared_ptr<Sprite> off;
    Ref<TMPProWithFontOnOff> label;
    // A starting value; `Start` replaces it with the state that the audio manager reports.
    bool isOn = true;

    void ShowPicture() const;
    void ShowLabel() const;
    // Fetches the text for `key` and then redraws the on or off label.
    void Translate(const std::string& key) const;
  };

  void OnEnable() override { SubscribeOnLanguageChange(); }
  void OnDisable() override { UnSubscribeOnLanguageChange(); }
  void Start() override;

  void OfferConsentSettings();
  // Takes a switch whose `isOn` has already been changed, and draws it once the press animation
  // calls back.
  void AnimateSwitch(const Switch& flipped);
  Task<> PressCloseAndHide();

  // Of each half of a press.
  float timeBtnAnim = 0.05f;
  Switch sounds;
  Switch music;
  Ref<Button> close;
  Ref<CustomDropDown> dropdownMenu;
  Ref<Image> arrow;
  std::shared_ptr<Sprite> arrowDown;
  std::shared_ptr<Sprite> arrowUp;
  Ref<Node> consentSettings;
  // Empty until `Start` has created it.
  std::unique_ptr<ChoseLanguageDropDownMenu> _dropDownMenu;
};

}  // namespace ribbon
