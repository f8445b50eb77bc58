#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "core/prelude.h"
#include "engine/base/errors.h"

namespace ribbon {

// Runs `use` on what a downloaded bundle holds, and tells `isUnusable`, where there is one, when that fails
// for a fault of the bundle's own content, so that it is dropped and fetched again. A passing fault of the
// device (`IoError`), such as a read of the game's own files that fails or memory that the archive's library
// runs short of, says nothing of the bundle, which is as good as before.
template <std::invocable Use>
std::invoke_result_t<Use> BlamingTheBundle(Use use, const std::function<void()>& isUnusable) {
  try {
    return use();
  } catch (const IoError&) {
    throw;
  } catch (const Error&) {
    if (isUnusable) isUnusable();
    throw;
  }
}

}  // namespace ribbon
