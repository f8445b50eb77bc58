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

// Its two halves, in this order. The first reads nothing but the bundle, and may run on any thread that has
// it to itself; it returns what it loaded, which the templates find at hand while it is kept. Templates are
// made of registered components and may take the resources' assets, so the second runs only on the frame
// loop's thread.
using LoadedParts = std::vector<std::shared_ptr<const void>>;
LoadedParts LoadEveryPicture(
    Bundle& bundle, const LoadAttempt& attempt = [](const std::function<void()>& load) { load(); });
void BuildEveryTemplate(
    Bundle& bundle, const LoadAttempt& attempt = [](const std::function<void()>& load) { load(); });

}  // namespace engine
