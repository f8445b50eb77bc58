#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/draw/pixmap.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies, which also turn the rows over: a surface's run from the top. Both throw `Error`.
Surface ToSurface(const Pixmap& picture);
Pixmap ToPixmap(Surface surface);

}  // namespace engine
