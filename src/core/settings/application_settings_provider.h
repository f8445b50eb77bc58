#pragma once

#include <optional>

#include "core/entities/singletons.h"
#include "core/settings/application_settings.h"
#include "core/utility/json_files.h"
#include "engine/base/log.h"

namespace ribbon {

class ApplicationSettingsProvider : public AbstractSingleton<ApplicationSettingsProvider> {
 public:
  // A desktop build stands in for both systems.
  static constexpr bool IsRunningOnIOS = true;
  static constexpr bool IsRunningOnAndroid = true;
  static constexpr bool ColoringByNumbers = false;

  ApplicationSettingsProvider();

  // Read once. Throws when the resource is missing.
  static const ApplicationSettings& Current() { return Instance().applicationSettings; }
  // Null when there is no such text among the resources.
  static std::shared_ptr<TextAsset> LoadTextAsset(const std::string& name);

  template <class T>
  static T& ReturnOrLoad(std::optional<T>& value, const std::string& name, const std::string& folder) {
    if (!value) value = JSON::FromTextAsset<T>(name, folder);
    return *value;
  }

  template <class T>
  static T& ReturnOrLoadWithFallback(std::optional<T>& value, const std::string& name,
                                     const std::string& fallbackName, const std::string& folder) {
    try {
      return ReturnOrLoad(value, name, folder);
    } catch (const Error&) {
      LogError("ReturnOrLoadWithFallback: " + folder + "/" + name + " : " + folder + "/" + fallbackName);
      return ReturnOrLoad(value, fallbackName, folder);
    }
  }

 private:
  ApplicationSettings applicationSettings;
};

}  // namespace ribbon
