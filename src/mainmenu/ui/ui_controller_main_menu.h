#pragma once

#include "core/events/mainmenu_events.h"
#include "core/layout/scale_and_pos_on_start_setter.h"

namespace engine {
class Text;
}

namespace ribbon {

struct UISettingsMainMenu : IEntityDependedOnResolution {
  Ref<Text> nameText;
  Ref<Node> nameBackground;
  // From the layout: the name plate's height above its anchor.
  float OffsetNameBackground = 0;

  void GetRequiredPosSettings() override {
    OffsetNameBackground = GetPosSettings().mainMenuSettings.offsetNameText;
  }
  void DeclareFields(Fields& fields);
};

// Shows the main doll's name.
class DollNameTitle : public IDollNameTitle {
 public:
  explicit DollNameTitle(Ref<Text> nameText);

  void OnMainDollSwap(const std::string& name) override;
  void OnLanguageSwap(std::shared_ptr<Font> font) override;

 private:
  Ref<Text> _nameText;
};

// Places the name plate and owns its title.
class UIControllerMainMenu : public IGlobalControllerSubscriber {
 public:
  explicit UIControllerMainMenu(UISettingsMainMenu& settings);

  void SubscribeComponent() override { _dollNameTitle.Subscribe(); }
  void UnsubscribeComponent() override { _dollNameTitle.Unsubscribe(); }

 private:
  DollNameTitle _dollNameTitle;
};

}  // namespace ribbon
