#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// Starts the attribution service, with the developer key of the deployment settings.
class AppsFlyerController : public EntityBehaviour {
 public:
  void Init();
};

}  // namespace ribbon
