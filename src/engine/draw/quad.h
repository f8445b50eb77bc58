#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/draw/cell_kinds.h"
#include "engine/draw/coverage.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class GpuTexture;
class Occlusion;
class Texture;

// A picture or a plain colour that waits in a painter to be drawn. Places are in the viewport's pixels.
class Quad {
 public:
  // A band in which the picture is added to itself, brightest along its middle.
  struct Shine {
    Affine toBand;  // from the square: x is 0 in the middle, and -1 and 1 at the edges
    float strength;
  };

  const Texture* texture = nullptr;
  int level = 0;
  Rect source;      // in the pixels of that level
  Affine toPixels;  // from the square (0, 0) to (1, 1)
  PixelRect clip;
  Color lower, upper;
  bool isAdditive = false;
  bool replaces = false;  // what is there, whatever its alpha
  std::optional<Shine> shine;

  bool IsHiddenBy(const Occlusion& occlusion) const;
  // Whether it is sure to hide all that lies behind it, with what is uploaded now.
  bool IsOpaque() const;
  // From front to back. It waits for its texture only if it is not wholly hidden.
  void FindWhatShows(Occlusion& occlusion);
  // Then from back to front.
  void Draw(SDL_Renderer* renderer) const;

  struct Corner {
    Vec2 pixel;
    Vec2 place;  // in the square
  };

 private:
  PixelRect Area() const;
  // Both take the pixels of the cells that the picture touches.
  CellKinds::Key KindsKey(const PixelRect& cells) const;
  void Renew(CellKinds::Known& known, const PixelRect& cells) const;
  Coverage::Kind KindIn(const PixelRect& part, const Affine& toSquare, float margin) const;
  void Outline(const PixelRect& block, std::vector<Corner>& polygon) const;
  void AddShine(const std::vector<Corner>& polygon, std::vector<SDL_Vertex>& triangles) const;
  SDL_Vertex VertexAt(const Corner& corner, float strength, bool adds) const;
  bool IsTintSolid() const { return !isAdditive && lower.a >= 1 && upper.a >= 1; }

  const GpuTexture* _uploaded = nullptr;
  Affine _toSquare;
  std::vector<PixelRect> _blocks;
};

// The colour that far from `a` to `b`.
Color Mix(Color a, Color b, float t);

}  // namespace engine
