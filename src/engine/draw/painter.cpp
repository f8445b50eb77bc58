#include "engine/draw/painter.h"

#include <SDL_render.h>

#include <cmath>
#include <utility>

#include "engine/draw/gpu.h"
#include "engine/draw/material.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

using Vertex = Painter::Vertex;

// A rectangle is drawn whole when it is smaller than this many pixels, or when more than this share of it
// shows.
constexpr float kLeastTrimmedArea = 96 * 96;
constexpr float kMostTrimmedShare = 0.8f;

float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// With no alpha, premultiplied blending adds.
SDL_Color Premultiplied(Color color, bool isAdditive = false) {
  const float alpha = Saturate(color.a);
  const auto byte = [&](float channel) { return static_cast<Uint8>(Saturate(channel) * alpha * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(isAdditive ? 0 : 1)};
}

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Color Mix(Color a, Color b, float t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

Color ColorAt(const Paint& paint, float height) {
  if (!paint.material || paint.material->Effect() != MaterialEffect::Gradient) return paint.color;
  return paint.color *
         Mix(paint.material->GetColor("_DownColor"), paint.material->GetColor("_UpColor"), height);
}

// The part of a convex polygon where the linear function `depth` is not negative.
template <class Depth>
std::vector<Vertex> Cut(std::span<const Vertex> polygon, Depth depth) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    const float from = depth(a.position), to = depth(b.position);
    if (from >= 0) kept.push_back(a);
    if ((from >= 0) == (to >= 0)) continue;
    const float t = from / (from - to);
    kept.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color});
  }
  return kept;
}

std::vector<Vertex> Fan(std::span<const Vertex> polygon) {
  std::vector<Vertex> triangles;
  for (std::size_t i = 2; i < polygon.size(); ++i)
    triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
  return triangles;
}

// Triangles over what isn't clear in an evenly coloured quad, or over all of it when that would save little.
std::vector<Vertex> Trimmed(const GpuTexture& texture, std::span<const Vertex> quad) {
  const Vec2 size(texture.Size());
  const Rect area{quad[0].uv * size, quad[2].uv * size};
  if (area.IsEmpty()) return Fan(quad);
  const std::vector<Vec2> corners = texture.GetCoverage().Triangles(area);
  float covered = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Vec2 a = corners[i + 1] - corners[i], b = corners[i + 2] - corners[i];
    covered += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  if (covered > kMostTrimmedShare * area.Size().x * area.Size().y) return Fan(quad);

  const Affine toWorld{quad[1].position - quad[0].position, quad[3].position - quad[0].position,
                       quad[0].position};
  std::vector<Vertex> triangles;
  triangles.reserve(corners.size());
  for (const Vec2& corner : corners)
    triangles.push_back({toWorld * ((corner - area.min) / area.Size()), corner / size, quad[0].color});
  return triangles;
}

}  // namespace

Painter::Painter(const Rect& view, const PixelRect& viewport, std::optional<Color> clearColor)
    : _renderer(Gpu::Current()->SdlRenderer()), _view(view), _shown(view), _owedClear(clearColor) {
  const Vec2 scale = Vec2(viewport.Size()) / view.Size();
  _toPixels = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
  const SDL_Rect area{viewport.min.x, viewport.min.y, viewport.Size().x, viewport.Size().y};
  SDL_RenderSetViewport(_renderer, &area);
}

Painter::~Painter() {
  ClearIfOwed();
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderSetViewport(_renderer, nullptr);
}

void Painter::SetClip(const std::optional<Rect>& clip) {
  const Rect shown = clip ? _view.Intersection(*clip) : _view;
  _isClipStale = _isClipStale || shown.min != _shown.min || shown.max != _shown.max;
  _shown = shown;
}

// Written so that a box that is not a number fails.
bool Painter::CanShow(const Rect& box) const {
  return box.max.x > _shown.min.x && box.min.x < _shown.max.x && box.max.y > _shown.min.y &&
         box.min.y < _shown.max.y && !box.IsEmpty() && !_shown.IsEmpty();
}

Vec2 Painter::PixelScale(const Affine& toWorld) const {
  const Affine toPixels = _toPixels * toWorld;
  return {std::hypot(toPixels.x.x, toPixels.x.y), std::hypot(toPixels.y.x, toPixels.y.y)};
}

int Painter::LevelFor(float magnification) {
  int level = 0;
  for (; level < Texture::kMaxLevel && magnification < 0.52f; ++level) magnification *= 2;
  return level;
}

void Painter::Fill(const Rect& place, const Affine& toWorld, const Paint& paint) {
  if (paint.color.a > 0 && CanShow(toWorld * place)) DrawQuad(nullptr, {.place = place}, toWorld, paint);
}

void Painter::Draw(const Texture& texture, int level, const Patch& patch, const Affine& toWorld,
                   const Paint& paint) {
  if (paint.color.a <= 0 || !CanShow(toWorld * patch.place)) return;
  const GpuTexture* copy = texture.Uploaded(level);
  if (!copy) return;
  const Vec2 extent(copy->Size() * (1 << level));
  DrawQuad(copy, {{patch.source.min / extent, patch.source.max / extent}, patch.place, patch.heights},
           toWorld, paint);
}

// Here the patch's source is in fractions of the texture.
void Painter::DrawQuad(const GpuTexture* texture, const Patch& patch, const Affine& toWorld,
                       const Paint& paint) {
  const auto& [uv, place, heights] = patch;
  const Color lower = ColorAt(paint, heights[0]), upper = ColorAt(paint, heights[1]);
  const Vertex quad[] = {{toWorld * place.min, uv.min, lower},
                         {toWorld * Vec2(place.max.x, place.min.y), {uv.max.x, uv.min.y}, lower},
                         {toWorld * place.max, uv.max, upper},
                         {toWorld * Vec2(place.min.x, place.max.y), {uv.min.x, uv.max.y}, upper}};
  const bool isOpaque =
      !paint.isAdditive && lower.a >= 1 && upper.a >= 1 && (!texture || texture->IsOpaque());
  if (_owedClear && isOpaque && Covers(place, toWorld)) _owedClear.reset();
  ClearIfOwed();
  ApplyClip();
  const Vec2 pixels = place.Size() * PixelScale(toWorld);
  const bool isWorthTrimming =
      texture && !texture->IsOpaque() && lower == upper && pixels.x * pixels.y > kLeastTrimmedArea;
  Submit(texture, isWorthTrimming ? Trimmed(*texture, quad) : Fan(quad), isOpaque, paint.isAdditive);
  if (paint.material && paint.material->Effect() == MaterialEffect::Shine)
    DrawShine(texture, quad, *paint.material);
}

// Adds the picture to itself in a band that is brightest along its middle.
void Painter::DrawShine(const GpuTexture* texture, std::span<const Vertex> quad, const Material& material) {
  const float middle = material.GetFloat("_fld"), slant = material.GetFloat("_Slant", 0.35f);
  const float halfWidth = material.GetFloat("_Width", 1.5f) / 2,
              strength = material.GetFloat("_Strength", 0.45f);
  if (!(halfWidth > 0)) return;
  for (const float side : {-1.f, 1.f}) {
    const auto fromMiddle = [&](Vec2 p) { return side * (p.x - slant * p.y - middle) / halfWidth; };
    std::vector<Vertex> half = Cut(Cut(quad, fromMiddle), [&](Vec2 p) { return 1 - fromMiddle(p); });
    for (Vertex& vertex : half) vertex.color.a *= strength * (1 - fromMiddle(vertex.position));
    Submit(texture, Fan(half), false, true);
  }
}

// SDL joins consecutive triangles of one texture and blend mode into one batch.
void Painter::Submit(const GpuTexture* texture, std::span<const Vertex> triangles, bool isOpaque,
                     bool isAdditive) {
  if (triangles.empty()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const auto& [position, uv, color] : triangles) {
    const Vec2 at = _toPixels * position;
    vertices.push_back({{at.x, at.y}, Premultiplied(color, isAdditive), {Saturate(uv.x), Saturate(uv.y)}});
  }
  const SDL_BlendMode blending = isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
  if (texture) {
    SDL_SetTextureBlendMode(texture->SdlTexture(), blending);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, blending);
  }
  SDL_RenderGeometry(_renderer, texture ? texture->SdlTexture() : nullptr, vertices.data(),
                     static_cast<int>(vertices.size()), nullptr, 0);
}

bool Painter::Covers(const Rect& place, const Affine& toWorld) const {
  if (toWorld.x.y != 0 || toWorld.y.x != 0) return false;
  const Rect covered = (toWorld * place).Intersection(_shown);
  const Vec2 gap = (_view.Size() - covered.Size()) * _toPixels.x.x;
  return gap.x < 0.25f && gap.y < 0.25f;
}

void Painter::ClearIfOwed() {
  if (!_owedClear) return;
  const SDL_Color color = Premultiplied(*std::exchange(_owedClear, std::nullopt));
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(_renderer, nullptr);
}

void Painter::ApplyClip() {
  if (!std::exchange(_isClipStale, false)) return;
  const Rect box = _toPixels * _shown;
  const Vec2i min(box.min + 0.5f), max(box.max + 0.5f);
  const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
  SDL_RenderSetClipRect(_renderer, &clip);
}

}  // namespace engine
