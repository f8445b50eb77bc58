#include "app/components.h"

namespace ribbon {

void RegisterGameComponents() {}

}  // namespace ribbon
