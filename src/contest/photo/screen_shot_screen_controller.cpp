/*
 * Prepares the photo screen. Both ways in first make the screen changer and then hand the
 * backgrounds to the button: one loads them by name, the other is given the sprites.
 */
#include "contest/photo/screen_shot_screen_controller.h"

#include "content/assets/asset_loader.h"
#include "content/download_manager.h"
#include "contest/photo/back_ground_button.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void ScreenShotScreenSettings::DeclareFields(Fields& fields) {
  fields("dollParent", dollParent);
  fields("petParent", petParent);
}

Task<> ScreenShotScreenController::InitializeScreen(std::vector<std::string> backGroundsNames) {
  // Comes before the wait, so the changer already exists while the backgrounds load.
  CreateChangerOnce();
  auto backGrounds = co_await DownloadManager::AssetLoader()->LoadBackgroundsDoll(backGroundsNames);
  backGroundButton->SetData(std::move(backGrounds));
}

void ScreenShotScreenController::InitializeTestScreen(std::vector<std::shared_ptr<Sprite>> backGrounds) {
  CreateChangerOnce();
  backGroundButton->SetData(std::move(backGrounds));
}

void ScreenShotScreenController::OnExitToMainMenu() { backGroundButton->OnExitToMainMenu(); }

void ScreenShotScreenController::DeclareFields(Fields& fields) {
  fields("screenShotScreenSettings", screenShotScreenSettings);
  fields("backGroundButton", backGroundButton);
}

void ScreenShotScreenController::CreateChangerOnce() {
  // Both initialisers may run again for another doll. The first changer is then kept, where a
  // second emplace would destroy it and build a new one.
  if (_screenShotScreenChanger) return;
  _screenShotScreenChanger.emplace(1, SceneNames::ScreenShot, screenShotScreenSettings->dollParent,
                                   screenShotScreenSettings->petParent);
}

}  // namespace ribbon
