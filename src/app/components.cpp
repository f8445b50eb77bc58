#include "app/components.h"

#include "content/components.h"
#include "core/components.h"
#include "mainmenu/components.h"
#include "services/components.h"

namespace ribbon {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterContentComponents();
  RegisterMainMenuComponents();
  RegisterServicesComponents();
}

}  // namespace ribbon
