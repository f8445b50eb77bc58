#pragma once

#include "core/entities/entity_behaviour.h"

namespace ribbon {

// Starts the attribution service.
class AppsFlyerController : public EntityBehaviour {
 public:
  void Init() {}
};

}  // namespace ribbon
