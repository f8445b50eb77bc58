#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {
class Texture;
}

// What the player sees. It works without a window too.
namespace engine::Screen {

// In pixels, which count from the bottom left. It stays the same for a whole run: a resized window shows the
// same screen larger or smaller, between bars.
Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

// Draws the world as it stands and reads the picture back.
std::shared_ptr<Texture> Capture();
// Returns when all that has been drawn is finished, for timing.
void WaitForDrawing();

// For the frame loop.
void SetSize(Vec2i size);
void DrawFrame();

}  // namespace engine::Screen
