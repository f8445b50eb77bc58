#pragma once

#include <memory>

#include "core/layout/layout_settings.h"

namespace ribbon {

enum class PositionsSettingsEnum {
  ratio3x4 = 0,
  ratio9x16 = 1,
  ratio9x18 = 2,
  ration10x16 = 3,
  ratio9x20 = 4
};

// The layout for one screen shape: assets/resources/layouts/<shape>.asset.json, which names one asset for
// each area. An area that it leaves out has its defaults.
struct PositionsSetting {
  PositionsSettingsEnum ratioValue = PositionsSettingsEnum::ratio3x4;
  ScriptableSettings::MainMenuSettings mainMenuSettings;
  ScriptableSettings::SkinCareSettings skinCareSettings;
  ScriptableSettings::GlobalSettings globalSettings;
  ScriptableSettings::DressUpSettings dressUpSettings;
  ScriptableSettings::ScreenShotSettings screenShotSettings;

  void DeclareFields(Fields& fields);
};

// The asset "layouts/all".
struct PositionsSettings {
  std::shared_ptr<PositionsSetting> ratio3X4;
  std::shared_ptr<PositionsSetting> ratio9X18;
  std::shared_ptr<PositionsSetting> ratio9X16;
  std::shared_ptr<PositionsSetting> ratio9X20;
  std::shared_ptr<PositionsSetting> ratio10X16;

  void DeclareFields(Fields& fields);
};

}  // namespace ribbon
