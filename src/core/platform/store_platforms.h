/*
 * Gives each store its own class, which differs from the others mainly in the configuration
 * address it picks. The Android stores share toasts and package queries through a common base,
 * while iOS derives from `Platform` directly and stubs both out.
 */
#pragma once

#include "core/platform/platform.h"

namespace ribbon {

// What the two Android stores share: the device-support plug-in.
class AndroidPlatform : public Platform {
 public:
  // Android's numbers.
  enum ToastLength { SHORT = 0, LONG = 1 };
  // Bit flags, to be joined with "|": CENTER is 16 | 1 = 17. The sides contain the centre bit of
  // their axis, as LEFT is 2 | 1 and TOP is 32 | 16, so testing that bit alone does not prove
  // centring.
  enum Gravity {
    NO_GRAVITY = 0,
    CENTER_HORIZONTAL = 1,
    LEFT = 3,
    RIGHT = 5,
    CENTER_VERTICAL = 16,
    CENTER = 17,
    TOP = 48,
    BOTTOM = 80
  };

  void ShowToast(const std::string& message) override;
  bool IsPackageInstalled(const std::string& packageName) const override;

 protected:
  using Platform::Platform;
};

// Keeps the inherited `LaunchOrInstallPackage`, which opens the offer's address.
class Amazon final : public AndroidPlatform {
 public:
  Amazon() : AndroidPlatform(ribbon::PlatformEnum::Amazon) {}

  std::string GetURLFromMainConfig(const ConfigInfo& configInfo) const override {
    return configInfo.configLoadPathAmazon;
  }
};

class PlayMarket final : public AndroidPlatform {
 public:
  PlayMarket() : AndroidPlatform(ribbon::PlatformEnum::PlayMarket) {}

  std::string GetURLFromMainConfig(const ConfigInfo& configInfo) const override {
    return configInfo.configLoadPathPlayMarket;
  }
  void LaunchOrInstallPackage(const PromotedApp& offer) override;
};

// It has no toasts, and may not ask about other apps.
class IOS final : public Platform {
 public:
  IOS() : Platform(ribbon::PlatformEnum::IOS) {}

  std::string GetURLFromMainConfig(const ConfigInfo& configInfo) const override {
    return configInfo.configLoadPathIOS;
  }
  void ShowToast(const std::string&) override {}
  // False here means "not known", not "not installed".
  bool IsPackageInstalled(const std::string&) const override { return false; }
};

}  // namespace ribbon
