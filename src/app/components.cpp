#include "app/components.h"

#include "content/components.h"
#include "contest/components.h"
#include "core/components.h"
#include "dressup/components.h"
#include "mainmenu/components.h"
#include "navigation/components.h"
#include "services/components.h"
#include "skincare/components.h"

namespace ribbon {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterContentComponents();
  RegisterMainMenuComponents();
  RegisterSkinCareComponents();
  RegisterDressUpComponents();
  RegisterContestComponents();
  RegisterNavigationComponents();
  RegisterServicesComponents();
}

}  // namespace ribbon
