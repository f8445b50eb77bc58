#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/draw/coverage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The one thing to draw with: the window's renderer or, in a run without a window, an off-screen one that is
// made when something is first drawn. For the engine's own use.
class Gpu {
 public:
  static const std::shared_ptr<Gpu>& Current();
  static void SetCurrent(std::shared_ptr<Gpu> gpu);

  // Asks for what drawing needs of the next window, and returns the flags to create it with.
  static unsigned PrepareWindow();
  // Takes over the window, and one use of SDL's video system. Throws `Error`.
  Gpu(SDL_Window* window, bool waitsForDisplay);
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  ~Gpu();

  SDL_Window* SdlWindow() const { return _window; }
  SDL_Renderer* SdlRenderer() const { return _renderer; }

  Vec2i OutputSize() const;
  // Where the screen lies in the output, between the bars. It is centred, so it reads the same from top and
  // bottom.
  PixelRect ScreenArea() const;
  // From the current target's viewport, premultiplied.
  Pixmap ReadPixels(const PixelRect& area) const;
  void Present();

  // Holds decoded pixels for a moment, so that a picture that grows on screen isn't decoded for each larger
  // copy.
  void HoldBriefly(std::shared_ptr<std::vector<Pixmap>> pixels);

 private:
  void Close();

  SDL_Window* _window;
  SDL_Renderer* _renderer = nullptr;
  std::deque<std::shared_ptr<std::vector<Pixmap>>> _held;
  int _framesHeld = 0;
};

// Premultiplied pixels on the current `Gpu`, which it may outlive.
class GpuTexture {
 public:
  explicit GpuTexture(const Pixmap& pixels);
  // One to draw into.
  explicit GpuTexture(Vec2i size);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  bool IsAlive() const { return !_gpu.expired(); }
  SDL_Texture* SdlTexture() const { return _texture; }
  Vec2i Size() const { return _size; }
  const Coverage& GetCoverage() const { return _coverage; }

  void Update(Vec2i corner, const Pixmap& pixels);

 private:
  GpuTexture(Vec2i size, int access);

  std::weak_ptr<Gpu> _gpu;
  SDL_Texture* _texture;
  Vec2i _size;
  Coverage _coverage;
};

}  // namespace engine
