#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// On a camera's node: while enabled, the colliders that the camera sees catch the pointer.
class PhysicsRaycaster final : public Component {};

// On a camera's node: the same for images that are raycast targets.
class GraphicRaycaster final : public Component {};

// The frontmost node that catches the pointer at a screen point, or null.
Node* Raycast(Vec2 screenPoint);

}  // namespace engine
