#include "engine/base/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Endings() {
  static std::vector<void (*)()> endings;
  return endings;
}

}  // namespace

void detail::AtRunEnd(void (*action)()) { Endings().push_back(action); }

void ResetRunState() {
  // A destructor may bring other state back to life, which then ends in its turn.
  while (!Endings().empty()) {
    const auto end = Endings().back();
    Endings().pop_back();
    end();
  }
}

}  // namespace engine
