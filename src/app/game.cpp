/*
 * Brings up one run of the game in a fixed order: the engine with its resources folder, the
 * settings, the device, then the component types. LoadScene comes after that and instantiates the
 * scene's template.
 */
#include "app/game.h"

#include "app/components.h"
#include "core/platform/platform.h"
#include "core/settings/deployment_settings.h"
#include "device/consent_stand_in.h"
#include "device/desktop.h"
#include "engine/scene/scene_fields.h"
#include "services/notifications/platform_notifications.h"

namespace ribbon {
namespace {

EngineOptions WithResources(EngineOptions options, const std::string& contentFolder) {
  options.resourcesFolder = contentFolder + "/resources";
  return options;
}

}  // namespace

Game::Game(GameOptions options)
    : _engine(WithResources(options.engine, options.device.contentFolder)),
      _isTestScene(options.isTestScene) {
  DeploymentSettings& settings = Deployment();
  // The later override wins, so the file from the command line follows local.json, and the device
  // options below read the result.
  settings.Override(device::ProgramFolder() + "/config/local.json");
  if (!options.settingsFile.empty()) settings.Override(options.settingsFile);

  options.device.packageName = settings.packageNameCrossPlatform;
  options.device.installedPackages = settings.installedPackages;
  // Without a window, screenDpi keeps the value that the caller gave.
  if (options.engine.window) options.device.screenDpi = device::DisplayDpi();
  device::Configure(std::move(options.device));
  Platform::SetNotificationsFactory(CreateNotificationsManager);
  RegisterGameComponents();
}

void Game::LoadScene() {
  // The consent settings and the contest switch are set before Instantiate, so that whatever the
  // scene starts finds them in place.
  device::ConsentStandIn::Current().settings = Deployment().consentStandIn;
  // Contests need a server.
  if (_isTestScene) Deployment().enableContest = false;
  const char* name = _isTestScene ? "test_scene" : "scene";
  const auto scene = Resources().Load<Template>(name);
  if (!scene) throw IoError(Resources().PlaceOf(name) + " is missing");
  scene->Instantiate(nullptr);
}

}  // namespace ribbon
