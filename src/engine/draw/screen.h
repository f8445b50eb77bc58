#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

// What the player sees. It works without a window too.
namespace engine::Screen {

// In pixels, which count from the bottom left. It stays the same for a whole run: a resized window shows the
// same screen larger or smaller, between bars.
Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

// Names the camera that will be on screen next, or none. Each frame then gets some of the pictures in and
// beside its view ready, so that neither the change of screens nor the first swipe stalls. Once all are, it
// rests until something new comes into the world; it goes on so when that camera is on screen.
void PrepareFor(Camera* camera);

// Gives the memory of dropped pictures back to the system, as soon as no new ones are coming in.
void ReturnMemorySoon();

// Draws the world as it stands and reads the picture back.
std::shared_ptr<Texture> Capture();
// Returns when all that has been drawn is finished, for timing.
void WaitForDrawing();

// For the frame loop.
void SetSize(Vec2i size);
void DrawFrame();

}  // namespace engine::Screen
