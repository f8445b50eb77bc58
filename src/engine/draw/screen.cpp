#include "engine/draw/screen.h"

#include <SDL_render.h>

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/run_state.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu.h"
#include "engine/draw/painter.h"
#include "engine/draw/texture.h"

namespace engine::Screen {
namespace {

struct State {
  Vec2i size{540, 960};
  Ref<Camera> nextCamera;
  bool returnsMemory = false;
};

void DrawCameras(const Gpu& gpu) {
  const PixelRect area = gpu.ScreenArea();
  const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
  if (cameras.empty() || area.Size() != gpu.OutputSize()) {
    SDL_SetRenderDrawColor(gpu.SdlRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(gpu.SdlRenderer());
  }
  for (const Ref<Camera>& camera : cameras) {
    const bool clears = camera == cameras.front();
    Painter painter(camera->WorldRect(), area,
                    clears ? std::optional(camera->ClearColor().WithAlpha(1)) : std::nullopt);
    camera->Draw(painter);
  }
}

void PrepareNextCamera(const Gpu& gpu) {
  Ref<Camera>& next = RunState<State>().nextCamera;
  if (next == Camera::Main()) next = nullptr;
  if (!next) return;
  Painter painter(next->WorldRect(), gpu.ScreenArea(), std::nullopt);
  next->Draw(painter);
  painter.PrepareOnly();
}

}  // namespace

Vec2i Size() { return RunState<State>().size; }

void SetSize(Vec2i size) {
  if (!Pixmap::IsAllowedSize(size))
    throw ArgumentError("each side of the screen must be from 1 to 4096 pixels");
  RunState<State>().size = size;
}

void PrepareFor(Camera* camera) { RunState<State>().nextCamera = camera; }

void ReturnMemorySoon() { RunState<State>().returnsMemory = true; }

void DrawFrame() {
  Gpu& gpu = *Gpu::Current();
  if (std::exchange(RunState<State>().returnsMemory, false)) gpu.ReturnMemoryWhenQuiet();
  PrepareNextCamera(gpu);
  DrawCameras(gpu);
  gpu.Present();
}

std::shared_ptr<Texture> Capture() {
  Gpu& gpu = *Gpu::Current();
  DrawCameras(gpu);
  auto picture = std::make_shared<Texture>(gpu.ReadPixels(gpu.ScreenArea()));
  gpu.Present();
  return picture;
}

void WaitForDrawing() { Gpu::Current()->ReadPixels({{0, 0}, {1, 1}}); }

}  // namespace engine::Screen
