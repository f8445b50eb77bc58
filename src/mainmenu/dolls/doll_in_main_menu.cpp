/*
 * Gives a carousel doll her localized name and runs her idle animation only near the screen. Start
 * reads the screen width through the base class and then asks over the bus for a name.
 */
#include "mainmenu/dolls/doll_in_main_menu.h"

#include <algorithm>

#include "core/bus/event_bus.h"
#include "core/events/localization_events.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fields.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace ribbon {

void NameWithLanguage::DeclareFields(Fields& fields) {
  fields("language", language);
  fields("name", name);
}

void DollInMainMenu::DeclareFields(Fields& fields) {
  fields("skeletonAnimation", skeletonAnimation);
  fields("nameOnOtherLanguages", nameOnOtherLanguages);
}

void DollInMainMenu::Start() {
  CarouselDoll::Start();
  EventBus::Send(&ILocalizationManager::SetNameToDoll, Ref<IDollInMainMenu>(this));
}

void DollInMainMenu::SetLocalizationName(SystemLanguage language) {
  auto entry = std::ranges::find(nameOnOtherLanguages, language, &NameWithLanguage::language);
  // The first name stands in for a missing language. With no names at all, begin equals end, and
  // the second check leaves the current name as it was.
  if (entry == nameOnOtherLanguages.end()) {
    LogError(Describe(ArgumentError("SetLocalizationName " + std::string(EnumName(language)))));
    entry = nameOnOtherLanguages.begin();
  }
  if (entry != nameOnOtherLanguages.end()) _currentName = entry->name;
}

void DollInMainMenu::EnableDisableAnim() {
  // Acts only on a change, so repeated calls while she stays in view do not restart the animation.
  if (IsNearCentre() == _isAnimateNow) return;
  _isAnimateNow = !_isAnimateNow;
  if (_isAnimateNow) {
    skeletonAnimation->SetAnimation(idleAnim, true);
  } else {
    skeletonAnimation->ClearTrack();
  }
}

}  // namespace ribbon
