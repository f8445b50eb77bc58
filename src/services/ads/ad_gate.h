#pragma once

#include "core/prelude.h"
#include "engine/base/object.h"

namespace ribbon {

// A panel that waits behind a rewarded ad.
struct IAdGate : virtual Object {
  virtual void CloseAdMobPanel() = 0;
};

}  // namespace ribbon
