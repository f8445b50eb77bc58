#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/draw/coverage.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class GpuTexture;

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
  // Hands what has been drawn so far to the driver, which draws it on threads of its own while this one goes
  // on. Without a graphics card, that is most of a frame's work.
  void StartDrawing();

  // Once no new texture has been made for a while, lets go of those not needed meanwhile, and of the freed
  // memory.
  void ReturnMemoryWhenQuiet() { _quietFrames = 0; }

  // Counts the textures made so far, so that those made for one picture off the screen can go once it is
  // drawn.
  std::uint64_t TexturesMade() const { return _made; }
  void ReleaseMadeSince(std::uint64_t made);

 private:
  friend class GpuTexture;

  void Close();
  void MakeRoomFor(Vec2i size);
  void ReleaseIf(const std::function<bool(const GpuTexture&)>& isToGo);
  void ReleaseUnneeded();

  SDL_Window* _window;
  SDL_Renderer* _renderer = nullptr;
  void (*_flush)() = nullptr;
  std::set<GpuTexture*> _textures;
  std::int64_t _frame = 0;
  std::uint64_t _made = 0;
  std::optional<int> _quietFrames;  // without a new texture, while memory is to be returned
};

// Premultiplied pixels on the current `Gpu`, which it may outlive. When room is short, the `Gpu` takes back
// those that have not been needed for longest.
class GpuTexture {
 public:
  // Of pixels whose coverage has been found already.
  GpuTexture(const Pixmap& pixels, Coverage coverage);
  // One to draw into.
  explicit GpuTexture(Vec2i size);
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  bool IsAlive() const { return _texture && !_gpu.expired(); }
  // Keeps it alive through this frame and the next.
  void NoteNeed();
  SDL_Texture* SdlTexture() const { return _texture; }
  Vec2i Size() const { return _size; }
  const Coverage& GetCoverage() const { return _coverage; }

  void Update(Vec2i corner, const Pixmap& pixels);

 private:
  friend class Gpu;

  GpuTexture(Vec2i size, int access);
  void Release();
  void Write(Vec2i corner, const Pixmap& pixels);

  std::weak_ptr<Gpu> _gpu;
  SDL_Texture* _texture = nullptr;
  std::int64_t _lastNeeded = 0;
  std::uint64_t _serial;
  Vec2i _size;
  Coverage _coverage;
};

}  // namespace engine
