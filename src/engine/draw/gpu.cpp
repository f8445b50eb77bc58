#include "engine/draw/gpu.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/run_state.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

constexpr int kHoldFrames = 45;
constexpr std::size_t kMaxHeldPixels = 6 << 20;

struct CurrentGpu {
  std::shared_ptr<Gpu> gpu;
};

[[noreturn]] void FailToDraw(const std::string& reason) { throw Error("cannot draw with OpenGL: " + reason); }

std::shared_ptr<Gpu> OpenOffScreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool isReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!isReady) FailToDraw(SDL_GetError());
  return std::make_shared<Gpu>(
      SDL_CreateWindow("", 0, 0, Screen::Width(), Screen::Height(), Gpu::PrepareWindow()), false);
}

}  // namespace

const std::shared_ptr<Gpu>& Gpu::Current() {
  std::shared_ptr<Gpu>& gpu = RunState<CurrentGpu>().gpu;
  if (!gpu) gpu = OpenOffScreen();
  return gpu;
}

void Gpu::SetCurrent(std::shared_ptr<Gpu> gpu) { RunState<CurrentGpu>().gpu = std::move(gpu); }

unsigned Gpu::PrepareWindow() {
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  return SDL_WINDOW_OPENGL;
}

Gpu::Gpu(SDL_Window* window, bool waitsForDisplay) : _window(window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (window)
    _renderer = SDL_CreateRenderer(window, -1, flags | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!_renderer) {
    const std::string reason = SDL_GetError();
    Close();
    FailToDraw(reason);
  }
}

Gpu::~Gpu() { Close(); }

void Gpu::Close() {
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Gpu::OutputSize() const {
  Vec2i size;
  SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
  return size;
}

PixelRect Gpu::ScreenArea() const {
  const Vec2i output = OutputSize();
  const Vec2 ratio = Vec2(output) / Vec2(Screen::Size());
  const Vec2 bar = (Vec2(output) - Vec2(Screen::Size()) * std::min(ratio.x, ratio.y)) / 2.f;
  const Vec2i corner(bar + 0.25f);
  return {corner, output - corner};
}

Pixmap Gpu::ReadPixels(const PixelRect& area) const {
  Pixmap picture(area.Size());
  const SDL_Rect rect{area.min.x, area.min.y, picture.size.x, picture.size.y};
  if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, picture.Row(0),
                           rect.w * sizeof(Pixel)) != 0) {
    FailToDraw(SDL_GetError());
  }
  picture.FlipRows();
  return picture;
}

void Gpu::Present() {
  SDL_RenderPresent(_renderer);
  if (!_held.empty() && ++_framesHeld > kHoldFrames) _held.clear();
}

void Gpu::HoldBriefly(std::shared_ptr<std::vector<Pixmap>> pixels) {
  _held.push_back(std::move(pixels));
  _framesHeld = 0;
  std::size_t total = 0;
  for (const auto& held : _held) total += held->front().pixels.size();
  for (; total > kMaxHeldPixels; _held.pop_front()) total -= _held.front()->front().pixels.size();
}

GpuTexture::GpuTexture(Vec2i size, int access)
    : _gpu(Gpu::Current()),
      _texture(
          SDL_CreateTexture(Gpu::Current()->SdlRenderer(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)),
      _size(size),
      _coverage(size) {
  if (!_texture) FailToDraw(SDL_GetError());
  SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
}

GpuTexture::GpuTexture(Vec2i size) : GpuTexture(size, SDL_TEXTUREACCESS_TARGET) {}

GpuTexture::GpuTexture(const Pixmap& pixels) : GpuTexture(pixels.size, SDL_TEXTUREACCESS_STATIC) {
  Update({0, 0}, pixels);
}

GpuTexture::~GpuTexture() {
  // A renderer takes its textures with it.
  if (IsAlive()) SDL_DestroyTexture(_texture);
}

void GpuTexture::Update(Vec2i corner, const Pixmap& pixels) {
  const SDL_Rect rect{corner.x, corner.y, pixels.size.x, pixels.size.y};
  SDL_UpdateTexture(_texture, &rect, pixels.Row(0), rect.w * sizeof(Pixel));
  _coverage.Add(corner, pixels);
}

}  // namespace engine

// Read by the leak checker. The OpenGL driver never frees a few kilobytes, and has no name once it is
// unloaded.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
