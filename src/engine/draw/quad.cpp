#include "engine/draw/quad.h"

#include <SDL_render.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/draw/cell_kinds.h"
#include "engine/draw/gpu.h"
#include "engine/draw/occlusion.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

using Corner = Quad::Corner;

float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
Vec2 Saturate(Vec2 point) { return {Saturate(point.x), Saturate(point.y)}; }

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Keeps the part of a convex polygon where the linear function `depth` is not negative.
template <class Depth>
void Cut(std::vector<Corner>& polygon, Depth depth) {
  if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; })) return;
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Corner a = polygon[i], b = polygon[(i + 1) % count];
    const float from = depth(a), to = depth(b);
    if (from >= 0) polygon.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    const float t = from / (from - to);
    polygon.push_back({a.pixel + (b.pixel - a.pixel) * t, a.place + (b.place - a.place) * t});
  }
  polygon.erase(polygon.begin(), polygon.begin() + count);
}

template <class ToVertex>
void AddFan(const std::vector<Corner>& polygon, ToVertex toVertex, std::vector<SDL_Vertex>& triangles) {
  for (std::size_t i = 2; i < polygon.size(); ++i)
    triangles.insert(triangles.end(), {toVertex(polygon[0]), toVertex(polygon[i - 1]), toVertex(polygon[i])});
}

// SDL joins consecutive triangles of one texture and blend mode into one batch.
void Submit(SDL_Renderer* renderer, const GpuTexture* texture, const std::vector<SDL_Vertex>& triangles,
            bool isSolid) {
  if (triangles.empty()) return;
  const SDL_BlendMode blending = isSolid ? SDL_BLENDMODE_NONE : PremultipliedBlending();
  if (texture) {
    SDL_SetTextureBlendMode(texture->SdlTexture(), blending);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, blending);
  }
  SDL_RenderGeometry(renderer, texture ? texture->SdlTexture() : nullptr, triangles.data(),
                     static_cast<int>(triangles.size()), nullptr, 0);
}

}  // namespace

// A pixel is drawn when its centre lies inside. One on the very edge is left for the rasteriser to give to
// this quad or its neighbour: deciding here too could leave it to neither.
PixelRect Quad::Area() const {
  const Rect box = (toPixels * Rect{{0, 0}, {1, 1}}).Intersection({Vec2(clip.min), Vec2(clip.max)});
  const float size = toPixels.x.x * toPixels.y.y - toPixels.x.y * toPixels.y.x;
  if (box.IsEmpty() || !std::isnormal(size)) return {};
  return {Vec2i(box.min + 0.49f), Vec2i(box.max + 0.51f)};
}

bool Quad::IsHiddenBy(const Occlusion& occlusion) const {
  const PixelRect area = Area();
  return area.IsEmpty() || occlusion.Hides(area);
}

bool Quad::IsOpaque() const {
  if (replaces) return true;
  if (!IsTintSolid()) return false;
  if (!texture) return true;
  const GpuTexture* uploaded = texture->IsUploaded(level) ? texture->Uploaded(level) : nullptr;
  return uploaded && uploaded->GetCoverage().IsAllSolid();
}

void Quad::FindWhatShows(Occlusion& occlusion) {
  if (IsHiddenBy(occlusion)) return;
  if (texture && !(_uploaded = texture->Uploaded(level))) return;

  _toSquare = toPixels.Inverse();
  const PixelRect area = Area(), cells = Occlusion::CellsAround(area);
  CellKinds::Known& known = CellKinds::For(KindsKey(cells), Occlusion::CellCount(area));
  Renew(known, cells);
  const Affine toFoundSquare = known.foundAt->Inverse();
  _blocks = occlusion.Add(area, known.kinds, [&](const PixelRect& cell, const PixelRect& part) {
    // Found with a margin, they must hold for any part of the cell that the picture might cover.
    return KindIn(known.margin ? cell.Intersection(clip) : part, toFoundSquare, known.margin);
  });
}

// Everything that `KindIn` depends on, but for small moves.
CellKinds::Key Quad::KindsKey(const PixelRect& cells) const {
  const std::uint64_t serial = _uploaded ? _uploaded->GetCoverage().Serial() : 0;
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return {static_cast<std::uint32_t>(serial),
          static_cast<std::uint32_t>(serial >> 32),
          bits(source.min.x),
          bits(source.min.y),
          bits(source.max.x),
          bits(source.max.y),
          static_cast<std::uint32_t>(cells.min.x),
          static_cast<std::uint32_t>(cells.min.y),
          static_cast<std::uint32_t>(cells.max.x),
          static_cast<std::uint32_t>(cells.max.y),
          static_cast<std::uint32_t>(clip.min.x),
          static_cast<std::uint32_t>(clip.min.y),
          static_cast<std::uint32_t>(clip.max.x),
          static_cast<std::uint32_t>(clip.max.y),
          IsTintSolid()};
}

// Kinds found exactly hold only where they were found. Once a picture moves, as one that sways does every
// frame, they are found for every place within a margin around it, and found again only when it leaves that.
void Quad::Renew(CellKinds::Known& known, const PixelRect& cells) const {
  constexpr float kMargin = 3;
  if (!known.foundAt) return known.StartOver(toPixels, 0);
  if (*known.foundAt == toPixels) return;
  if (!known.margin) return known.StartOver(toPixels, kMargin);
  // How far a pixel now lies from the one that showed the same point of the picture then.
  const Affine shift = *known.foundAt * _toSquare;
  for (const Vec2i& corner :
       {cells.min, Vec2i(cells.max.x, cells.min.y), cells.max, Vec2i(cells.min.x, cells.max.y)}) {
    const Vec2 moved = shift * Vec2(corner) - Vec2(corner);
    if (std::abs(moved.x) > kMargin || std::abs(moved.y) > kMargin) return known.StartOver(toPixels, kMargin);
  }
}

// Of the picture placed by the inverse of `toSquare`, and of every place within `margin` pixels of it.
Coverage::Kind Quad::KindIn(const PixelRect& part, const Affine& toSquare, float margin) const {
  // Where the part's pixel centres lie in the square, with a little to spare for rounding.
  const Vec2 reach = Vec2(part.Size()) / 2.f - 0.48f + margin;
  const Vec2 centre = toSquare * (Vec2(part.min + part.max) / 2.f);
  const Vec2 spreadX(std::abs(toSquare.x.x), std::abs(toSquare.x.y));
  const Vec2 spreadY(std::abs(toSquare.y.x), std::abs(toSquare.y.y));
  const Vec2 spread = spreadX * reach.x + spreadY * reach.y, min = centre - spread, max = centre + spread;
  if (max.x < 0 || max.y < 0 || min.x > 1 || min.y > 1) return Coverage::kClear;
  const Coverage::Kind kind = _uploaded
                                  ? _uploaded->GetCoverage().Of({source.min + Saturate(min) * source.Size(),
                                                                 source.min + Saturate(max) * source.Size()})
                                  : Coverage::kSolid;
  const bool isInside = min.x > 0 && min.y > 0 && max.x < 1 && max.y < 1;
  return kind == Coverage::kSolid && !(isInside && IsTintSolid()) ? Coverage::kMixed : kind;
}

void Quad::Draw(SDL_Renderer* renderer) const {
  std::vector<Corner> polygon;
  std::vector<SDL_Vertex> triangles, shining;
  triangles.reserve(6 * _blocks.size());
  for (const PixelRect& block : _blocks) {
    Outline(block, polygon);
    AddFan(polygon, [&](const Corner& corner) { return VertexAt(corner, 1, isAdditive); }, triangles);
    if (shine) AddShine(polygon, shining);
  }
  Submit(renderer, _uploaded, triangles, IsOpaque());
  Submit(renderer, _uploaded, shining, false);
}

// The part of the block that lies in the quad. Blocks meet between pixels, so no crack opens.
void Quad::Outline(const PixelRect& block, std::vector<Corner>& polygon) const {
  polygon.clear();
  for (const Vec2i& at :
       {block.min, Vec2i(block.max.x, block.min.y), block.max, Vec2i(block.min.x, block.max.y)})
    polygon.push_back({Vec2(at), _toSquare * Vec2(at)});
  for (const int axis : {0, 1}) {
    Cut(polygon, [&](const Corner& corner) { return corner.place[axis]; });
    Cut(polygon, [&](const Corner& corner) { return 1 - corner.place[axis]; });
  }
}

void Quad::AddShine(const std::vector<Corner>& polygon, std::vector<SDL_Vertex>& triangles) const {
  for (const float side : {-1.f, 1.f}) {
    const auto fromMiddle = [&](const Corner& corner) { return side * (shine->toBand * corner.place).x; };
    const auto fromEdge = [&](const Corner& corner) { return 1 - fromMiddle(corner); };
    std::vector<Corner> half = polygon;
    Cut(half, fromMiddle);
    Cut(half, fromEdge);
    AddFan(
        half,
        [&](const Corner& corner) { return VertexAt(corner, shine->strength * fromEdge(corner), true); },
        triangles);
  }
}

// The colour is premultiplied; with no alpha, it is added.
SDL_Vertex Quad::VertexAt(const Corner& corner, float strength, bool adds) const {
  const Color color = lower == upper ? lower : Mix(lower, upper, corner.place.y);
  const float alpha = Saturate(color.a * strength);
  const auto byte = [&](float channel) { return static_cast<Uint8>(Saturate(channel) * alpha * 255 + 0.5f); };
  const Vec2 uv =
      _uploaded ? Saturate((source.min + corner.place * source.Size()) / Vec2(_uploaded->Size())) : Vec2();
  return {{corner.pixel.x, corner.pixel.y},
          {byte(color.r), byte(color.g), byte(color.b), byte(adds ? 0 : 1)},
          {uv.x, uv.y}};
}

Color Mix(Color a, Color b, float t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

}  // namespace engine
