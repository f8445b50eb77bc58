/*
 * Fills the carousel and ties its parts together. Shipped dolls are loaded as soon as the object
 * is built; later dolls come either directly or by way of a placeholder that is swapped when the
 * content arrives. Each new entry passes through Append, and the flag, the placeholder count and
 * the set of early arrivals keep the overlapping tasks in step.
 */
#include "mainmenu/dolls/dolls_state_controller.h"

#include "content/download_manager.h"
#include "core/entities/entity_creator.h"
#include "core/events/content_events.h"
#include "engine/tasks/waits.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/dolls/loaded_doll.h"
#include "mainmenu/main_menu_settings.h"

namespace ribbon {
namespace {
constexpr int kMostPlaceholders = 5;
}

DollsStateController::DollsStateController(MainMenuSettings& settings)
    : _mainMenuSettings(&settings), _calculator({.AllowableCountSecond = settings.countSecondForSwipe}) {
  // The list needs its controller before the first doll is added, since it makes her the main one.
  _dollsList.SetData(&_createdDollsListData);
  CreateLocalDolls().Forget();
}

Task<> DollsStateController::CreateLocalDolls() {
  const std::vector<std::string> names = _mainMenuSettings->dollsLoadedOnStart;
  const std::vector<Ref<DollInMainMenu>> dolls = co_await DownloadManager::DollLdr()->GetLocalDollsInMainMenu(
      names, _mainMenuSettings->parentDollsInInspector);
  for (std::size_t i = 0; i < dolls.size(); ++i) {
    // The loader has logged why one is missing.
    if (dolls[i]) Append(dolls[i], names.at(i));
  }
  _localDollsInitialized = true;
}

Task<> DollsStateController::AddNewDoll(std::string dollName) {
  const Ref<DollInMainMenu> doll = co_await DownloadManager::DollLdr()->GetDollMainMenu(
      dollName, _mainMenuSettings->parentDollsInInspector);
  Append(doll, dollName);
}

Task<> DollsStateController::AddLoadedDoll(std::string dollName) {
  do {
    co_await NextFrame();
    // Checked anew each frame, so a placeholder still waiting for room gives up once its doll has
    // come.
    if (_earlyArrivals.contains(dollName)) co_return;
  } while (!_localDollsInitialized || _loadedDollsCount >= kMostPlaceholders);
  // No wait lies between the check and the count below. With five placeholders a sixth request
  // waits until a swap brings the count down to 4.
  Append(
      EntityCreator::CreateEntity(_mainMenuSettings->loadedDoll, _mainMenuSettings->parentDollsInInspector),
      dollName);
  ++_loadedDollsCount;
}

Task<> DollsStateController::SwapFromLoadingToDoll(std::string dollName) {
  if (_dollsList.Find(dollName)) {
    co_await _dollsList.SwapFromLoadToDoll(dollName, &_scaleSwapper);
    --_loadedDollsCount;
  } else {
    // Noted before the wait, as AddLoadedDoll may look while the doll is still loading.
    _earlyArrivals.insert(dollName);
    co_await AddNewDoll(dollName);
  }
}

void DollsStateController::Append(Ref<IDollInMainMenu> doll, std::string name) {
  // Named before she is listed, because Find goes by the name.
  doll->SetUniqueName(std::move(name));
  _positionSwapper.OnDollCreated(doll);
  _dollsList.AddCreatedDollElement(doll);
  // She may be in view, and the row may not move again for a while.
  _scaleSwapper.OnMoveDoll(doll, false);
  doll->EnableDisableAnim();
}

void DollsStateController::SubscribeComponent() {
  _scaleSwapper.Subscribe();
  _createdDollsListData.Subscribe();
  _calculator.Subscribe();
  _lateSubscription = Routine(SubscribePositionSwapper());
}

Task<> DollsStateController::SubscribePositionSwapper() {
  // The position swapper joins the bus a frame after the other parts.
  co_await NextFrame();
  _positionSwapper.Subscribe();
}

void DollsStateController::UnsubscribeComponent() {
  _scaleSwapper.Unsubscribe();
  // If that frame has not passed, the pending subscription is stopped instead, so the swapper
  // cannot join after everything else has left.
  _lateSubscription.IsRunning() ? _lateSubscription.Stop() : _positionSwapper.Unsubscribe();
  _createdDollsListData.Unsubscribe();
  _calculator.Unsubscribe();
}

}  // namespace ribbon
