#include "app/components.h"

#include "content/components.h"
#include "core/components.h"

namespace ribbon {

void RegisterGameComponents() {
  RegisterCoreComponents();
  RegisterContentComponents();
}

}  // namespace ribbon
