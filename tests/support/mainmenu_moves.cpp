/*
 * Plays start-up and the main menu through the `Player` it is given, by tapping and swiping and
 * then waiting until the game's own state shows the result. Nothing is kept between calls:
 * cameras, carousel nodes and windows are looked up afresh each time. Opening a doll needs a
 * loaded main menu, so one of the start-up functions comes first.
 */
#include "support/mainmenu_moves.h"

#include "core/bus/event_bus.h"
#include "core/saved/game_data_manager.h"
#include "engine/draw/camera.h"
#include "mainmenu/carousel/move_move_coroutine_controller.h"
#include "mainmenu/dolls/doll_in_main_menu.h"
#include "mainmenu/startup/g_manager.h"
#include "support/services_moves.h"

using namespace ribbon;

namespace support {
namespace {

bool IsOn(std::string_view cameraName) { return Camera::Main()->node().Name() == cameraName; }

void TapIfShown(Player& player, std::string_view path) {
  if (!player.IsShown(path)) return;
  player.Tap(path);
  // Waiting for the window to go keeps the next check of the start-up condition from tapping it
  // again. These frames don't count towards the 60 s of the wait around it.
  player.WaitUntil("the window to close", [&] { return !player.IsShown(path); });
}

}  // namespace

void FinishStartUp(Player& player, AgeStatus age) {
  player.WaitUntil(
      "the end of start-up",
      [&] {
        TapIfShown(player, age == AgeStatus::More16 ? "age/Yes" : "age/No");
        TapIfShown(player, "ConsentForm/Agree");
        TapIfShown(player, "privacy/Accept");
        return player.The<GManager>().AllWasLoaded();
      },
      60);
  // The intro spin begins.
  player.Step(3);
}

void StartUp(Player& player, AgeStatus age) {
  player.Launch();
  FinishStartUp(player, age);
  WaitForCarousel(player);
}

void QuickStart(Player& player, AgeStatus age) {
  const std::function<void()> beforeScene = player.options.beforeScene;
  // The caller's hook runs last, so it can still change the preferences planted here.
  player.options.beforeScene = [=] {
    GameDataManager::OnAgeConfirmation(age);
    GameDataManager::OnAcceptPrivacyPolicyClick();
    if (beforeScene) beforeScene();
  };
  player.Launch();
  // Put back once used, or each further quick start would wrap the hook again.
  player.options.beforeScene = beforeScene;
  FinishStartUp(player, age);
}

void WaitForCarousel(Player& player) {
  // Passes at once if nothing moves yet, which is why `FinishStartUp` first steps into the spin.
  player.WaitUntil("the carousel to rest",
                   [&] { return !player.The<MoveMoveCoroutineController>().IsMoving(); });
}

std::string CentredDoll() { return EventBus::Query(&ICreatedDollsController::MainDoll)->uniqueName(); }

Node& CarouselNode(std::string_view dollName) {
  for (const auto& doll : EventBus::Query(&ICreatedDollsList::DollsInMainMenu)) {
    if (doll->uniqueName() == dollName) return doll->Transform();
  }
  throw PlayError(std::string(dollName) + " is not on the carousel");
}

void Swipe(Player& player, float distance, double seconds) {
  player.Drag(player.ToScreen({-distance / 2, 0}), player.ToScreen({distance / 2, 0}), seconds);
  WaitForCarousel(player);
}

void SwipeTo(Player& player, std::string_view dollName) {
  // About one spacing, and too slowly for the row to fly on: one doll at a time in every layout.
  constexpr float kOneDoll = 4;
  constexpr double kSeconds = 0.45;
  WaitForCarousel(player);
  // A doll at x > 0 is right of the centre, so the finger goes left to bring her in. The thirtieth
  // swipe is still checked before this gives up.
  for (int swipes = 0; CentredDoll() != dollName; ++swipes) {
    if (swipes == 30) throw PlayError("swiping never brought " + std::string(dollName) + " to the centre");
    Swipe(player, CarouselNode(dollName).Position().x > 0 ? -kOneDoll : kOneDoll, kSeconds);
  }
}

void WaitForDownloadOf(Player& player, std::string_view dollName) {
  // Looks the node up on each frame, so a placeholder may be replaced meanwhile. An unknown name
  // throws at once instead of using up the 120 s.
  player.WaitUntil(
      "her download", [&] { return !!CarouselNode(dollName).GetComponent<DollInMainMenu>(); }, 120);
}

void OpenDoll(Player& player, std::string_view dollName) {
  WaitForDownloadOf(player, dollName);
  SwipeTo(player, dollName);
  player.Tap(CarouselNode(dollName));
  player.WaitUntil("the skin-care screen", [] { return IsOn("SkinCareCamera"); });
  player.Step(3);
}

void GoHome(Player& player, StartOver question) {
  player.Tap("HomeButton");
  WaitForHome(player, question);
}

void WaitForHome(Player& player, StartOver question) {
  bool wasAsked = false;
  // The question and the ad may come in either order or not at all, so each frame deals with
  // whatever is there before it looks at the camera.
  player.WaitUntil("the main menu", [&] {
    // Once answered, that window is only out of reach.
    for (const auto& yes : player.FindAll("start_over/Yes")) {
      if (!player.TryPlaceOf(*yes)) continue;
      if (question == StartOver::notAsked) throw PlayError("the way home asks to start over");
      player.Tap(*yes);
      wasAsked = true;
    }
    if (IsAdShown(player)) CloseAd(player);
    return IsOn("MainMenuCamera");
  });
  // Can be judged only now, as the question may come at any time before the menu.
  if (question == StartOver::asked && !wasAsked) throw PlayError("the way home did not ask to start over");
  player.Step(3);
  WaitForCarousel(player);
}

}  // namespace support
