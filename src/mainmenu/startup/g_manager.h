#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/events/mainmenu_events.h"
#include "engine/tasks/waits.h"

namespace engine {
class Camera;
}

namespace ribbon {

class AdMobUMP;
class AppsFlyerController;
class AudioManager;
class ChildAgreement;
class CompanyLogo;
class DressUpController;
class MainMenuController;
class PopUpManager;
class ScreenShotScreenController;
class SkinCareController;

// Brings the game up in order, and carries the player from the main menu into a doll's screens and back. It
// must be created last: it uses the download hub, the windows and the main menu at once.
//
// Fields: the ten references below.
class GManager : public EntityBehaviour, public IGManager {
 public:
  bool IsMainDollAlreadyLoaded() const override { return _isMainDollAlreadyLoaded; }
  bool AllWasLoaded() const override { return _allWasLoaded; }

  // Ignored while a doll is being opened. When one fails to open, the menu goes on as before.
  void OnChoseDoll(Ref<DollInMainMenu> doll) override;
  void OnBackToMainMenu() override;
  void OnDollNamesDownload(const std::vector<std::string>&) override {}
  // The age reaches the game through `IChildAgreement`.
  void OnAgeConfirm(bool) override { throw NotImplementedError("OnAgeConfirm"); }

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override { SubscribeOnce(); }
  void Start() override { RunStartSequence().Forget(); }
  void OnDisable() override;

 private:
  static void InitLTVClient();
  static void SettingsOnStartApplication();
  void SubscribeOnce();
  Task<> PrivacySettings();
  Task<> RunStartSequence();
  Task<> FirstStartAppPopUps();
  Wait UntilAgeIsKnown();

  Task<> OpenDoll(std::string dollName);
  Task<> InitializeScreens(std::string dollName, float voiceLength);
  Task<> PrepareWayHome();
  void TearDownScreens();

  Ref<PopUpManager> popUpManager;
  Ref<CompanyLogo> companyLogo;
  Ref<AudioManager> audioManager;
  Ref<MainMenuController> mainMenuController;
  Ref<SkinCareController> skinCareController;
  Ref<DressUpController> dressUpController;
  Ref<ScreenShotScreenController> screenShotScreenController;
  Ref<AdMobUMP> adMobUmp;
  Ref<ChildAgreement> childAgreement;
  Ref<AppsFlyerController> appsFlyer;
  Ref<Camera> mainMenuCamera;
  Ref<Camera> skinCareCamera;
  Ref<Camera> dressUpCamera;

  bool _isMainDollAlreadyLoaded = false;
  bool _allWasLoaded = false;
  bool _isSubscribedNow = false;
};

}  // namespace ribbon
