#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/platform/platform_enum.h"
#include "core/records/main_game_config.h"
#include "core/records/promoted_app.h"
#include "core/utility/date_time.h"

namespace ribbon {

class NotificationsManager;

// What differs between the stores and their systems. `MarketSettings` has the run's one.
class Platform {
 public:
  // The notification schedulers are a feature, so the application says how to make them, before the scene
  // exists.
  using NotificationsFactory =
      std::function<std::shared_ptr<ribbon::NotificationsManager>(ribbon::PlatformEnum)>;
  static void SetNotificationsFactory(NotificationsFactory factory);

  virtual ~Platform() = default;

  ribbon::PlatformEnum PlatformEnum() const { return _platformEnum; }
  // Throws when there was no factory.
  ribbon::NotificationsManager& NotificationsManager() const;

  // The entry's address for this store. Its `loadPath`, when there is one, is for the caller to prefer.
  virtual std::string GetURLFromMainConfig(const ConfigInfo& configInfo) const = 0;
  virtual void ShowToast(const std::string& message) = 0;
  virtual bool IsPackageInstalled(const std::string& packageName) const = 0;
  DateTime GetDataTimeNow() const { return DateTime::LocalNow(); }
  // Opens the offer's address in the browser, unless the store has a better way.
  virtual void LaunchOrInstallPackage(const PromotedApp& offer);

  std::string GetURLAssetBundles() const;
  std::string GetURLPrivacyPolicy() const;
  std::string GetURLTermsOfUse() const;

 protected:
  explicit Platform(ribbon::PlatformEnum platformEnum);

 private:
  ribbon::PlatformEnum _platformEnum;
  std::shared_ptr<ribbon::NotificationsManager> _notificationsManager;
};

}  // namespace ribbon
