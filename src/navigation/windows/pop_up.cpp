/*
 * Centres a window on showing and reports its closing over the event bus; overrides add the
 * parking or destroying themselves.
 */
#include "navigation/windows/pop_up.h"

#include "core/events/navigation_events.h"
#include "engine/scene/scene_fields.h"

namespace ribbon {

void PopUp::Show() { node().SetLocalPosition(Vec3()); }

void PopUp::Close() {
  EventBus::RaiseEvent<IPopUpManager>([this](IPopUpManager& manager) { manager.OnClosePopUp(this); });
}

void PopUp::DeclareFields(Fields& fields) { fields("popUpName", popUpName); }

}  // namespace ribbon
