#pragma once

#include "engine/base/math.h"

// The one pointer, a mouse or a finger, in screen pixels. The window reports it here, and so do tests. What
// is reported reaches the handlers (pointer_events.h) at the start of the next frame.
namespace engine::Pointer {

void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
// The pointer is lost: a drag ends where it is, and there is no tap.
void Cancel();

// For the frame loop.
void Dispatch();

}  // namespace engine::Pointer
