#pragma once

#include "core/bus/event_bus.h"
#include "engine/base/errors.h"

namespace ribbon {

// A plain raise for senders that also run in scenes without the feature behind T.
template <IsEventInterface T, std::invocable<T&> Operation>
void RaiseIfHeard(Operation&& operation) {
  try {
    EventBus::RaiseEvent<T>(operation);
  } catch (const KeyNotFoundError&) {
    // The bus's own complaint: what a subscriber throws does not get this far.
  }
}

}  // namespace ribbon
