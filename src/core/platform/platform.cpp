/*
 * Holds what the stores have in common: the notifications manager, the web addresses and the plain
 * way to open an offer. The factory is read once, in the constructor, so it must be set before the
 * platform is made; set later, it leaves that platform without a manager.
 */
#include "core/platform/platform.h"

#include "core/platform/server_path_storage.h"
#include "device/device.h"

namespace ribbon {

namespace {

struct Factories {
  Platform::NotificationsFactory notifications;
};

}  // namespace

void Platform::SetNotificationsFactory(NotificationsFactory factory) {
  RunState<Factories>().notifications = std::move(factory);
}

Platform::Platform(ribbon::PlatformEnum platformEnum) : _platformEnum(platformEnum) {
  // An empty function tests false, so without a factory the pointer stays null and the accessor
  // throws on use.
  if (const NotificationsFactory& make = RunState<Factories>().notifications)
    _notificationsManager = make(platformEnum);
}

NotificationsManager& Platform::NotificationsManager() const {
  if (!_notificationsManager) throw NullReferenceError("the platform has no notifications manager");
  return *_notificationsManager;
}

// Uses the address alone; the package name and payload matter only to an override.
void Platform::LaunchOrInstallPackage(const PromotedApp& offer) { device::OpenUrl(offer.URL); }

std::string Platform::GetURLAssetBundles() const { return ServerPathStorage::Instance()->AssetBundleURL; }

std::string Platform::GetURLPrivacyPolicy() const { return ServerPathStorage::Instance()->privacyPolicyUrl; }

std::string Platform::GetURLTermsOfUse() const { return ServerPathStorage::Instance()->termsOfUseUrl; }

}  // namespace ribbon
