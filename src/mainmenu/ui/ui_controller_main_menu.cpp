/*
 * Puts the name plate at its height from the layout and keeps the main doll's name on it. The
 * title receives doll and language changes through its own subscription, which the controller
 * switches on and off.
 */
#include "mainmenu/ui/ui_controller_main_menu.h"

#include "core/bus/event_bus.h"
#include "engine/draw/text.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void UISettingsMainMenu::DeclareFields(Fields& fields) {
  fields("nameText", nameText);
  fields("nameBackground", nameBackground);
}

DollNameTitle::DollNameTitle(Ref<Text> nameText) : _nameText(std::move(nameText)) {}

void DollNameTitle::OnMainDollSwap(const std::string& name) { _nameText->SetText(name); }

void DollNameTitle::OnLanguageSwap(std::shared_ptr<Font> font) {
  _nameText->SetFont(std::move(font));
  // The name is read again along with the font. While there is no main doll, only the font
  // changes.
  if (const auto doll = EventBus::Query(&ICreatedDollsController::MainDoll))
    OnMainDollSwap(doll->CurrentName());
}

UIControllerMainMenu::UIControllerMainMenu(UISettingsMainMenu& settings) : _dollNameTitle(settings.nameText) {
  // This fills in the offset used on the next line, which would otherwise still be 0.
  settings.GetRequiredPosSettings();
  settings.nameBackground->SetAnchoredPosition({0, settings.OffsetNameBackground});
}

}  // namespace ribbon
