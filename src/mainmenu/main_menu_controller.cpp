/*
 * Builds the main menu's parts from the scene's settings, puts them on the bus and takes them off
 * again, and passes requests for dolls on to the carousel. InitializeComponents comes first: until
 * then enabling and disabling do nothing, and the carousel does not exist.
 */
#include "mainmenu/main_menu_controller.h"

#include "content/download_manager.h"
#include "core/bus/event_bus.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"
#include "mainmenu/carousel/sender_events_drag_handler.h"
#include "mainmenu/dolls/dolls_state_controller.h"
#include "mainmenu/main_menu_settings.h"

namespace ribbon {

// Defined here because the header only declares the classes its unique pointers own, and
// destroying them needs the full types.
MainMenuController::MainMenuController() = default;
MainMenuController::~MainMenuController() = default;

void MainMenuController::DeclareFields(Fields& fields) {
  fields("mainMenuSettings", mainMenuSettings);
  fields("moveMoveCoroutineController", moveMoveCoroutineController);
}

void MainMenuController::InitializeComponents() {
  _uiControllerMainMenu = std::make_unique<UIControllerMainMenu>(mainMenuSettings->uiSettingsMainMenu);
  moveMoveCoroutineController->Init(mainMenuSettings->moveCoroutineControllerData);
  _dollsStateController = std::make_unique<DollsStateController>(*mainMenuSettings);
  // Holds on to parts of the dolls' controller, so it is built after it; as the later member it is
  // also destroyed first.
  _senderEvents = std::make_unique<MainMenu::SenderEventsDragHandler>(
      &_dollsStateController->CalculatorScrollDeviation(), &_dollsStateController->PositionSwapper());
  // Set before the call below, which otherwise returns at once.
  _isInitializeComponents = true;
  SubscribeComponents();
}

void MainMenuController::SubscribeComponents() {
  if (!_isInitializeComponents) return;
  Subscribe();
  _dollsStateController->SubscribeComponent();
  _uiControllerMainMenu->SubscribeComponent();
  _senderEvents->Subscribe();
}

void MainMenuController::OnDisable() {
  // OnEnable subscribes the same four again, so a part added to one list belongs in the other too.
  if (!_isInitializeComponents) return;
  Unsubscribe();
  _dollsStateController->UnsubscribeComponent();
  _uiControllerMainMenu->UnsubscribeComponent();
  _senderEvents->Unsubscribe();
}

Task<> MainMenuController::SpinWhenDollsArePlaced() {
  // Used both at start-up and on the way back from a doll. Even if the dolls are checked already,
  // the spin comes no sooner than the next frame.
  co_await Until([] { return DownloadManager::AllDollsChecked(); });
  co_await NextFrame();
  EventBus::Send(&IMoveCoroutineController::StartMoveOnStartGame);
}

std::vector<std::string> MainMenuController::dollsOnStart() const {
  return mainMenuSettings->dollsLoadedOnStart;
}

Task<> MainMenuController::SwapFromLoadingToDoll(std::string dollName) {
  // This call and the two below need InitializeComponents to have run, since they go straight
  // through the controller's pointer.
  return _dollsStateController->SwapFromLoadingToDoll(std::move(dollName));
}

Task<> MainMenuController::AddDoll(std::string dollName) {
  return _dollsStateController->AddNewDoll(std::move(dollName));
}

Task<> MainMenuController::AddLoadingDoll(std::string dollName) {
  return _dollsStateController->AddLoadedDoll(std::move(dollName));
}

void MainMenuController::ShowLoading() { mainMenuSettings->loadingCircle->StartRotate(); }

void MainMenuController::HideLoading() { mainMenuSettings->loadingCircle->StopRotateAndHide(); }

}  // namespace ribbon
