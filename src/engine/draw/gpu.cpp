/*
 * Owns the SDL renderer and limits the memory of the textures made on it. A texture joins the
 * `Gpu`'s set when made and leaves it on release. In between, `NoteNeed` stamps it with the frame
 * counter that `Present` advances, and eviction goes by these stamps. Making a texture may evict
 * others, so an owner has to check `IsAlive` before it draws with an older one.
 */
#include "engine/draw/gpu.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/heap.h"
#include "engine/base/run_state.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

// The room for textures, since a larger screen draws from larger copies. One frame's need may exceed it.
constexpr std::int64_t kRoomInScreens = 22;
constexpr int kQuietFrames = 45;

// Widened before multiplying, so that the product cannot overflow an `int`.
std::int64_t PixelCount(Vec2i size) { return std::int64_t{size.x} * size.y; }

struct CurrentGpu {
  std::shared_ptr<Gpu> gpu;
};

[[noreturn]] void FailToDraw(const std::string& reason) { throw Error("cannot draw with OpenGL: " + reason); }

std::shared_ptr<Gpu> OpenOffScreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority wins over a driver named in the environment. The reset below keeps the
  // choice from windows opened later.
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
    // Copied before `Close`, whose SDL calls may change the error text. `Close` is called by hand
    // because no destructor runs when a constructor throws. A null window ends up here as well.
    const std::string reason = SDL_GetError();
    Close();
    FailToDraw(reason);
  }
  // Of this renderer's library, which a later one may load elsewhere.
  _flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

Gpu::~Gpu() { Close(); }

// The renderer goes before the window it draws to, and the last call gives back the one use of the
// video system.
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

// The smaller ratio is the scale at which the whole screen fits, and half of what is left over is
// the bar on each side. A 1600 by 900 screen in a 1600 by 1000 output has scale 1 and bars of 50
// pixels above and below.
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
  ++_frame;
  // `MakeRoomFor` sets a running count back to 0, so this is reached at the 45th present in a row
  // without a new texture. The count then stops until `ReturnMemoryWhenQuiet` starts it again.
  if (_quietFrames && ++*_quietFrames == kQuietFrames) {
    _quietFrames.reset();
    ReleaseUnneeded();
    ReturnFreedMemory();
  }
}

void Gpu::StartDrawing() {
  // This only passes SDL's queued commands on to OpenGL, so the driver's own flush has to follow
  // it.
  SDL_RenderFlush(_renderer);
  if (_flush) _flush();
}

void Gpu::MakeRoomFor(Vec2i size) {
  if (_quietFrames) _quietFrames = 0;
  // The new texture and all held ones, less the room; there is something to evict only when this
  // is above zero. A screen area of 1920 by 1080 gives room for 22 * 2,073,600 = 45,619,200
  // pixels.
  std::int64_t excess = PixelCount(size) - kRoomInScreens * PixelCount(ScreenArea().Size());
  for (const GpuTexture* texture : _textures) excess += PixelCount(texture->Size());
  while (excess > 0 && !_textures.empty()) {
    GpuTexture* stalest = std::ranges::min(_textures, {}, &GpuTexture::_lastNeeded);
    // If even the stalest was needed in this frame or the last, so were all the others, and the
    // room is exceeded instead.
    if (stalest->_lastNeeded >= _frame - 1) break;
    excess -= PixelCount(stalest->Size());
    stalest->Release();
  }
}

// Each release takes the texture out of the set, so those to go are picked first.
void Gpu::ReleaseIf(const std::function<bool(const GpuTexture&)>& isToGo) {
  std::vector<GpuTexture*> going;
  std::ranges::copy_if(_textures, std::back_inserter(going),
                       [&](const GpuTexture* texture) { return isToGo(*texture); });
  for (GpuTexture* texture : going) texture->Release();
}

// What the last screen left behind: its owners will upload it again when they draw it. Otherwise the memory
// held would depend on which pictures the last few screens happened to push out.
void Gpu::ReleaseUnneeded() {
  // At frame 100, those last needed before frame 55 go.
  ReleaseIf([this](const GpuTexture& texture) { return texture._lastNeeded < _frame - kQuietFrames; });
}

void Gpu::ReleaseMadeSince(std::uint64_t made) {
  // A serial is the count before its texture was made, so the first one made after `TexturesMade`
  // returned 7 has serial 7 and goes too.
  ReleaseIf([made](const GpuTexture& texture) { return texture._serial >= made; });
}

GpuTexture::GpuTexture(Vec2i size, int access)
    : _gpu(Gpu::Current()), _serial(Gpu::Current()->_made++), _size(size), _coverage(size) {
  Gpu& gpu = *Gpu::Current();
  // Comes before this texture joins the set, or its size would be counted twice. Joining late also
  // means that a failure below leaves no pointer to a half-made object in the set.
  gpu.MakeRoomFor(size);
  _texture = SDL_CreateTexture(gpu.SdlRenderer(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y);
  if (!_texture) FailToDraw(SDL_GetError());
  SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
  gpu._textures.insert(this);
  // Without this stamp it would still carry frame 0 and be the first to be evicted.
  NoteNeed();
}

GpuTexture::GpuTexture(Vec2i size) : GpuTexture(size, SDL_TEXTUREACCESS_TARGET) {}

GpuTexture::GpuTexture(const Pixmap& pixels, Coverage coverage)
    : GpuTexture(pixels.size, SDL_TEXTUREACCESS_STATIC) {
  // Not `Update`, which would work out the coverage that the caller already has.
  Write({0, 0}, pixels);
  _coverage = std::move(coverage);
}

GpuTexture::~GpuTexture() { Release(); }

void GpuTexture::NoteNeed() {
  if (const auto gpu = _gpu.lock()) _lastNeeded = gpu->_frame;
}

void GpuTexture::Release() {
  // A renderer takes its textures with it.
  if (!IsAlive()) return;
  _gpu.lock()->_textures.erase(this);
  // The null pointer makes a second release do nothing, as when the destructor follows an
  // eviction.
  SDL_DestroyTexture(std::exchange(_texture, nullptr));
}

void GpuTexture::Update(Vec2i corner, const Pixmap& pixels) {
  Write(corner, pixels);
  _coverage.Add(corner, pixels);
}

void GpuTexture::Write(Vec2i corner, const Pixmap& pixels) {
  const SDL_Rect rect{corner.x, corner.y, pixels.size.x, pixels.size.y};
  SDL_UpdateTexture(_texture, &rect, pixels.Row(0), rect.w * sizeof(Pixel));
}

}  // namespace engine

// Read by the leak checker. The OpenGL driver never frees a few kilobytes, and has no name once it is
// unloaded.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
