/*
 * Runs the game's start and the way into a doll and back. Awake sets up services and the main
 * menu, then the start sequence waits in turn for the age, the audio, the logo, consent, the
 * downloads and the privacy policy before the carousel spins. A chosen doll arrives over the bus;
 * her screens are built behind the loading circle and shown only if all of them succeed. Going
 * home and a failed opening share one teardown.
 */
#include "mainmenu/startup/g_manager.h"

#include "content/download_manager.h"
#include "contest/photo/screen_shot_screen_controller.h"
#include "core/audio/audio_manager.h"
#include "core/bus/event_bus.h"
#include "core/logging/debug_log.h"
#include "core/platform/market_settings.h"
#include "core/saved/game_data_manager.h"
#include "dressup/doll_dress_up.h"
#include "dressup/dress_up_controller.h"
#include "engine/base/scope_exit.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene_fields.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/main_menu_controller.h"
#include "mainmenu/main_menu_settings.h"
#include "mainmenu/startup/company_logo.h"
#include "navigation/screens/shown_screen.h"
#include "navigation/windows/pop_up_manager.h"
#include "services/ads/ads_controller.h"
#include "services/ads/apps_flyer_controller.h"
#include "services/analytics/ltv_client.h"
#include "services/consent/ad_mob_ump.h"
#include "services/consent/child_agreement.h"
#include "services/notifications/notifications_manager.h"
#include "skincare/skin_care_controller.h"

namespace ribbon {
namespace {

StoreType StoreOf(PlatformEnum platform) {
  switch (platform) {
    case PlatformEnum::Amazon: return StoreType::Amazon;
    case PlatformEnum::IOS: return StoreType::AppStore;
    case PlatformEnum::PlayMarket: return StoreType::GooglePlay;
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when a new platform is not handled.
  throw OutOfRangeError("platform");
}

// Drops a task's result, so that tasks of different types fit into one WhenAll list. An exception
// still passes through.
template <class T>
Task<> Finish(Task<T> task) {
  co_await task;
}

}  // namespace

void GManager::DeclareFields(Fields& fields) {
  fields("popUpManager", popUpManager);
  fields("companyLogo", companyLogo);
  fields("audioManager", audioManager);
  fields("mainMenuController", mainMenuController);
  fields("skinCareController", skinCareController);
  fields("dressUpController", dressUpController);
  fields("screenShotScreenController", screenShotScreenController);
  fields("adMobUmp", adMobUmp);
  fields("childAgreement", childAgreement);
  fields("appsFlyer", appsFlyer);
  fields("mainMenuCamera", mainMenuCamera);
  fields("skinCareCamera", skinCareCamera);
  fields("dressUpCamera", dressUpCamera);
}

void GManager::Awake() {
  InitLTVClient();
  // Not awaited: it waits for the player's age over many frames while the rest of Awake goes on.
  PrivacySettings().Forget();
  const auto& layouts = mainMenuController->mainMenuSettings->positionsSettings;
  if (!layouts) throw NullReferenceError("the main menu's settings name no layouts");
  // The layouts must be in place before InitializeComponents below, which starts creating dolls.
  // Without them Awake throws, and the menu is never built.
  ScaleAndPosOnStartSetter::Init(*layouts);
  MarketSettings::Platform().NotificationsManager().InitNotifications();
  SettingsOnStartApplication();
  SubscribeOnce();
  mainMenuController->InitializeComponents();
}

void GManager::InitLTVClient() { LTVClient::Init(StoreOf(MarketSettings::Platform().PlatformEnum())); }

// There is no multi-touch to switch off: the engine has one pointer.
void GManager::SettingsOnStartApplication() { DebugLog::SetEnable(false); }

void GManager::SubscribeOnce() {
  // The flag pairs each Subscribe with one Unsubscribe, however often either side is called.
  if (!std::exchange(_isSubscribedNow, true)) Subscribe();
}

void GManager::OnDisable() {
  if (std::exchange(_isSubscribedNow, false)) Unsubscribe();
}

Wait GManager::UntilAgeIsKnown() {
  // Both PrivacySettings and RunStartSequence wait on this, so neither consent nor the logo goes
  // ahead before the age is known.
  return While([this] { return childAgreement->AgeStatus() == AgeStatus::None; });
}

Task<> GManager::PrivacySettings() {
  childAgreement->IfRequiredCheckAge();
  co_await UntilAgeIsKnown();
  adMobUmp->UpdateConsentInformation(childAgreement->AgeStatus());
}

Task<> GManager::RunStartSequence() {
  co_await UntilAgeIsKnown();
  mainMenuController->ShowLoading();
  co_await Until([this] { return audioManager->IsInitialize(); });
  co_await FixedStep();

  // Dolls arrive while it plays, and are got ready as they come.
  Screen::PrepareFor(mainMenuCamera.get());
  co_await companyLogo->PlayAnim();
  adMobUmp->OnShowLogo();
  // The consent state has to be settled here, because FirstStartAppPopUps decides by it.
  co_await Until([this] { return adMobUmp->IsSettled(); });
  companyLogo->Destroy();
  audioManager->StartMusic();

  co_await Until([] { return DownloadManager::IsInitialDownload(); });
  mainMenuController->HideLoading();
  co_await FirstStartAppPopUps();
  // The circle is gone by now, but the carousel may still be waiting for listed dolls.
  co_await Until([] { return DownloadManager::AllDollsChecked(); });
  co_await NextFrame();

  // Reached only after the age, consent and privacy policy steps are behind the player.
  LTVClient::OnApplicationStart();
  mainMenuController->StartInitialMoveCoroutine();
  appsFlyer->Init();
  _allWasLoaded = true;
}

Task<> GManager::FirstStartAppPopUps() {
  // Three ways through: accepted earlier, so both pop-ups are closed; accepted without asking; or
  // asked, which holds up the start until the player agrees. A player with the status More16 and
  // no consent form gets the last one.
  if (GameDataManager::CheckPrivacyPolicy()) {
    popUpManager->OnClosePopUp(PopUpName::AgeConfirm);
    popUpManager->OnClosePopUp(PopUpName::PrivacyPolicyPopUp);
  } else if (device::ConsentService::Current().IsRequiredOrObtained() ||
             childAgreement->AgeStatus() != AgeStatus::More16) {
    // The consent form has covered it, or the player is too young to be asked.
    GameDataManager::OnAcceptPrivacyPolicyClick();
  } else {
    popUpManager->OnCallPopUp(PopUpName::PrivacyPolicyPopUp);
    co_await Until([this] { return popUpManager->IsAcceptedPrivacyPolicy(); });
  }
}

void GManager::OnChoseDoll(Ref<DollInMainMenu> doll) {
  // A tap during an opening is dropped, not queued.
  if (!_isMainDollAlreadyLoaded) OpenDoll(doll->uniqueName()).Forget();
}

Task<> GManager::OpenDoll(std::string dollName) {
  // The carousel takes no other doll until this one is open, or has failed.
  const auto opening = HoldFlag(*this, _isMainDollAlreadyLoaded);
  mainMenuController->ShowLoading();
  Screen::PrepareFor(skinCareCamera.get());
  // Carries the outcome out of the try block, so the circle is hidden either way and the new
  // screen is enabled only on success.
  bool isReady = false;
  try {
    // The voice starts at once, and its length becomes the shortest time the opening can take.
    const float voiceLength = EventBus::Query(&IAudioManger::PlayDollVoiceInSkinningCare);
    LTVClient::OnUserActions(UserAction("OpenDoll", dollName, false));
    co_await InitializeScreens(dollName, voiceLength);
    Screen::PrepareFor(dressUpCamera.get());
    isReady = true;
  } catch (const std::exception& error) {
    LogError(dollName + " could not be opened: " + Describe(error));
    // Some screens may be built and others not, so each controller's exit must cope with a screen
    // that never got finished.
    TearDownScreens();
  }
  mainMenuController->HideLoading();
  if (isReady) EventBus::Send(&ISceneController::EnableNewScreen, SceneNames::SkinCare);
  if (!isReady) co_return;
  // Not awaited, as it lasts until the player leaves for the photo or the menu; waiting here would
  // keep the carousel locked all that time.
  PrepareWayHome().Forget();
  AdsController::Instance()->OnOpenDressUpScene();
}

// The carousel spins on the way home, and by then its pictures have made room for the wardrobe's.
Task<> GManager::PrepareWayHome() {
  // The photo screen counts as well, which gives the menu's pictures a head start before the
  // player is back.
  co_await Until(
      [] { return ShownScreen() == SceneNames::ScreenShot || ShownScreen() == SceneNames::MainMenu; });
  Screen::PrepareFor(mainMenuCamera.get());
}

Task<> GManager::InitializeScreens(std::string dollName, float voiceLength) {
  const Task<> skinCare = skinCareController->InitializeScreen(dollName);
  const Task<Ref<DollDressUp>> dressUp = dressUpController->InitializeScreen(dollName);
  // With a voice length of 2, the screens cannot open before a delay of 2, even if both are built
  // sooner. A build that fails meanwhile is reported at the WhenAll below.
  co_await Delay(voiceLength);
  // Both, even when one has failed: nothing may still be building when the screens are torn down.
  co_await WhenAll({skinCare, Finish(dressUp)});
  // Comes last because it needs the backgrounds of the finished dress-up doll. If either build
  // failed, the wait above has thrown and this is not reached.
  co_await screenShotScreenController->InitializeScreen(dressUp.Result()->dependencies.backGrounds);
}

void GManager::OnBackToMainMenu() {
  // The spin waits at least a frame, so the pop-ups and screens below are dealt with before it
  // starts.
  mainMenuController->StartInitialMoveCoroutine();
  RunLogged([this] { popUpManager->CloseDollPopUps(); });
  TearDownScreens();
}

// The doll's assets go with the last objects that use them.
void GManager::TearDownScreens() {
  Screen::PrepareFor(mainMenuCamera.get());
  Screen::ReturnMemorySoon();
  // Each exit runs in a call of its own, so that trouble in one screen is logged and the others
  // still get their turn.
  RunLogged([this] { skinCareController->OnExitToMainMenu(); });
  RunLogged([this] { dressUpController->OnExitToMainMenu(); });
  RunLogged([this] { screenShotScreenController->OnExitToMainMenu(); });
}

}  // namespace ribbon
