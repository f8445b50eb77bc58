#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/pixmap.h"

struct SDL_Renderer;

namespace engine {

class Material;
class Quad;
class Texture;

struct Paint {
  Color color;
  const Material* material = nullptr;
  bool isAdditive = false;
};

// A rectangle of a texture, in pixels, and where it goes.
struct Patch {
  Rect source;
  Rect place;
  Vec2 heights{0, 1};  // of its lower and upper edge in the whole picture, for gradients
};

// Draws into the current target what one camera sees. Without a graphics card every pixel counts, so it first
// collects the pictures, and at its end draws only those parts that are neither clear nor hidden. Their
// textures must last until then.
class Painter {
 public:
  Painter(const Rect& view, const PixelRect& viewport, std::optional<Color> clearColor);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // In the world.
  void SetClip(const std::optional<Rect>& clip);
  void NarrowClip(const Rect& clip) { SetClip(_shown.Intersection(clip)); }
  bool CanShow(const Rect& box) const;
  const Affine& WorldToPixels() const { return _toPixels; }
  // How many pixels a unit along each axis of that space covers.
  Vec2 PixelScale(const Affine& toWorld) const;

  // The reduced copy of a texture that suits this many screen pixels to one of its own.
  static int LevelFor(float magnification);

  void Fill(const Rect& place, const Affine& toWorld, const Paint& paint);
  void Draw(const Texture& texture, int level, const Patch& patch, const Affine& toWorld, const Paint& paint);
  // Drops what has been collected, after a frame's share of getting its textures ready. True once all are.
  bool PrepareOnly();

 private:
  Quad& Add(const Patch& patch, const Affine& toWorld, const Paint& paint);

  SDL_Renderer* _renderer;
  Rect _view;
  Rect _shown;  // what the clip leaves of the view
  PixelRect _viewport;
  Affine _toPixels;
  std::vector<Quad> _quads;
};

}  // namespace engine
