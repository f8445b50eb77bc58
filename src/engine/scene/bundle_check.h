#pragma once

#include <functional>

#include "engine/assets/bundle.h"

namespace engine {

// Runs one load of `LoadEveryAsset`. The plain one lets the first failure through.
using LoadAttempt = std::function<void(const std::function<void()>& load)>;

// Loads every picture, sprite, atlas and skeleton of the bundle, and builds every template that no other one
// includes, as play would: what fails here would fail in play. A template that others include may refer to
// what lies around it, so it is built only as a part of those.
void LoadEveryAsset(
    Bundle& bundle, const LoadAttempt& attempt = [](const std::function<void()>& load) { load(); });

}  // namespace engine
