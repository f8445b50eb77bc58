/*
 * Draws each frame: some preparation for the camera that comes next, then the cameras on screen,
 * then the presenting. The size, the next camera and the wish to return memory lie in one state
 * for the run, which the setters write and the next frame reads. A capture draws the same cameras
 * but prepares nothing.
 */
#include "engine/draw/screen.h"

#include <SDL_render.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/heap.h"
#include "engine/base/run_state.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/painter.h"
#include "engine/draw/texture.h"
#include "engine/scene/world.h"

namespace engine::Screen {
namespace {

// What lies just beside the screen is a swipe away.
constexpr int kPreparedWidths = 3;

struct State {
  Vec2i size{540, 960};
  Ref<Camera> nextCamera;
  // The world's arrivals when all that it sees was last found ready. Until more come, it is not looked at.
  std::optional<std::uint64_t> readyAt;
  bool returnsMemory = false;
};

void DrawCameras(const Gpu& gpu) {
  const PixelRect area = gpu.ScreenArea();
  const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
  // The bars lie outside the area that the painters get, so they are cleared here, as is
  // everything when there is no camera.
  if (cameras.empty() || area.Size() != gpu.OutputSize()) {
    SDL_SetRenderDrawColor(gpu.SdlRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(gpu.SdlRenderer());
  }
  for (const Ref<Camera>& camera : cameras) {
    // Later cameras draw over the first one's picture, so they must not clear.
    const bool clears = camera == cameras.front();
    Painter painter(camera->WorldRect(), area,
                    clears ? std::optional(camera->ClearColor().WithAlpha(1)) : std::nullopt);
    camera->Draw(painter);
  }
}

void PrepareNextCamera(const Gpu& gpu) {
  State& state = RunState<State>();
  // Read before the drawing, so that whatever arrives meanwhile makes the next frame look again.
  const std::uint64_t arrivals = World::Current().Arrivals();
  if (!state.nextCamera || state.readyAt == arrivals) return;
  // An area of 540 by 960 is prepared as 1620 by 960.
  const Vec2i size = gpu.ScreenArea().Size() * Vec2i(kPreparedWidths, 1);
  Painter painter(state.nextCamera->WorldRect(size), {{0, 0}, size}, std::nullopt);
  state.nextCamera->Draw(painter);
  state.readyAt = painter.PrepareOnly() ? std::optional(arrivals) : std::nullopt;
}

}  // namespace

Vec2i Size() { return RunState<State>().size; }

void SetSize(Vec2i size) {
  if (!Pixmap::IsAllowedSize(size))
    throw ArgumentError("each side of the screen must be from 1 to 4096 pixels");
  RunState<State>().size = size;
}

void PrepareFor(Camera* camera) {
  State& state = RunState<State>();
  state.nextCamera = camera;
  state.readyAt.reset();
}

void ReturnMemorySoon() { RunState<State>().returnsMemory = true; }

void DrawFrame() {
  Gpu& gpu = *Gpu::Current();
  if (std::exchange(RunState<State>().returnsMemory, false)) {
    // At once too: the next screen's pictures seldom fit the gaps that the last one's have left.
    ReturnFreedMemory();
    gpu.ReturnMemoryWhenQuiet();
  }
  PrepareNextCamera(gpu);
  DrawCameras(gpu);
  gpu.Present();
}

std::shared_ptr<Texture> Capture() {
  Gpu& gpu = *Gpu::Current();
  DrawCameras(gpu);
  // SDL doesn't keep the drawn picture once it is presented, so it is read first.
  auto picture = std::make_shared<Texture>(gpu.ReadPixels(gpu.ScreenArea()));
  gpu.Present();
  return picture;
}

void WaitForDrawing() { Gpu::Current()->ReadPixels({{0, 0}, {1, 1}}); }

}  // namespace engine::Screen
