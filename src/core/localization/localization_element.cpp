#include "core/localization/localization_element.h"

#include "core/events/localization_events.h"
#include "engine/tasks/waits.h"

namespace ribbon {

namespace {

// The task is the element's, so nothing is sent for one that has been destroyed meanwhile.
Task<> SendNextFrame(ILocalizationElement& element,
                     void (ILocalizationManager::*operation)(Ref<ILocalizationElement>)) {
  co_await NextFrame();
  EventBus::Send(operation, &element);
}

}  // namespace

void ILocalizationElement::SubscribeOnLanguageChange() {
  SendNextFrame(*this, &ILocalizationManager::RegisterElementInList).Forget();
}

void ILocalizationElement::UnSubscribeOnLanguageChange() {
  SendNextFrame(*this, &ILocalizationManager::UnRegisterElementInList).Forget();
}

}  // namespace ribbon
