#pragma once

#include "core/prelude.h"
#include "engine/tasks/waits.h"

namespace ribbon::coloring {

// The colouring book's way to a store's review dialog. There is none to prepare.
class NativeRateUs {
 public:
  static constexpr bool Available = false;

  static Task<> InitReviewFlowAsync() { co_await NextFrame(); }
};

}  // namespace ribbon::coloring
