/*
 * Copies pictures between pixmaps and SDL surfaces, in 32-bit RGBA on both sides, row by row
 * because their rows run in opposite directions.
 */
#include "engine/draw/sdl_surface.h"

#include <cstring>

#include "engine/base/errors.h"

namespace engine {
namespace {

// In a surface of 4 rows, y = 0 gives row 3. The pitch is used since SDL may pad rows.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Surface ToSurface(const Pixmap& picture) {
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.size.x, picture.size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw Error(SDL_GetError());
  for (int y = 0; y < picture.size.y; ++y) {
    std::memcpy(RowFromBottom(*surface, y), picture.Row(y), picture.size.x * sizeof(Pixel));
  }
  return surface;
}

Pixmap ToPixmap(Surface surface) {
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only after it has been converted.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Error(SDL_GetError());
  }
  Pixmap picture({surface->w, surface->h});
  for (int y = 0; y < picture.size.y; ++y) {
    std::memcpy(picture.Row(y), RowFromBottom(*surface, y), picture.size.x * sizeof(Pixel));
  }
  return picture;
}

}  // namespace engine
