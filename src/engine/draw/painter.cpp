#include "engine/draw/painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/draw/gpu.h"
#include "engine/draw/material.h"
#include "engine/draw/occlusion.h"
#include "engine/draw/quad.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

Color ColorAt(const Paint& paint, float height) {
  if (!paint.material || paint.material->Effect() != MaterialEffect::Gradient) return paint.color;
  return paint.color *
         Mix(paint.material->GetColor("_DownColor"), paint.material->GetColor("_UpColor"), height);
}

std::optional<Quad::Shine> ShineOf(const Material* material, const Affine& squareToWorld) {
  if (!material || material->Effect() != MaterialEffect::Shine) return std::nullopt;
  const float middle = material->GetFloat("_fld"), slant = material->GetFloat("_Slant", 0.35f);
  const float halfWidth = material->GetFloat("_Width", 1.5f) / 2;
  if (!(halfWidth > 0)) return std::nullopt;
  const Affine worldToBand{{1 / halfWidth, 0}, {-slant / halfWidth, 0}, {-middle / halfWidth, 0}};
  return Quad::Shine{worldToBand * squareToWorld, material->GetFloat("_Strength", 0.45f)};
}

bool LacksTexture(const Quad& quad) { return quad.texture && !quad.texture->IsUploaded(quad.level); }

// While it waits for one texture, those behind it are decoded too. Tells whether any had to be waited for.
bool FindWhatShows(std::span<Quad> quads, Vec2i viewportSize) {
  Occlusion occlusion(viewportSize);
  bool hasWaited = false;
  for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
    RunLogged([&] {
      if (LacksTexture(*quad) && !quad->IsHiddenBy(occlusion)) {
        hasWaited = true;
        for (auto next = quad; next != quads.rend(); ++next) {
          if (LacksTexture(*next) && !next->IsHiddenBy(occlusion)) next->texture->DecodeAhead(next->level);
        }
      }
      quad->FindWhatShows(occlusion);
    });
  }
  return hasWaited;
}

// For what may show at any moment, like the menu behind the logo. One upload to a frame.
void PrepareTextures(const std::vector<Quad>& quads, int mostDecodings) {
  const auto decoded = std::ranges::find_if(
      quads, [](const Quad& quad) { return LacksTexture(quad) && quad.texture->IsDecoded(); });
  if (decoded != quads.end()) RunLogged([&] { decoded->texture->Uploaded(decoded->level); });
  // Pictures that wait for their upload count too, or they would pile up.
  std::set<const Texture*> underWay;
  for (const Quad& quad : quads) {
    if (std::ssize(underWay) == mostDecodings) break;
    if (LacksTexture(quad) && quad.texture->DecodeAhead(quad.level)) underWay.insert(quad.texture);
  }
}

}  // namespace

Painter::Painter(const Rect& view, const PixelRect& viewport, std::optional<Color> clearColor)
    : _renderer(Gpu::Current()->SdlRenderer()), _view(view), _shown(view), _viewport(viewport) {
  const Vec2 scale = Vec2(viewport.Size()) / view.Size();
  _toPixels = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
  if (clearColor) Add({.place = view}, {}, {*clearColor}).replaces = true;
}

// The backdrop, what lies behind everything and hides all behind itself, is drawn first, while this thread
// works out what shows of the rest: nothing in front can hide any of it from itself.
Painter::~Painter() {
  const auto front = std::ranges::find_if(_quads, [](const Quad& quad) { return !quad.IsOpaque(); });
  const std::span<Quad> backdrop(_quads.begin(), front), rest(front, _quads.end());
  const SDL_Rect area{_viewport.min.x, _viewport.min.y, _viewport.Size().x, _viewport.Size().y};
  bool hasWaited = false;
  if (!backdrop.empty()) {
    hasWaited = FindWhatShows(backdrop, _viewport.Size());
    SDL_RenderSetViewport(_renderer, &area);
    for (const Quad& quad : backdrop) quad.Draw(_renderer);
    Gpu::Current()->StartDrawing();
  }
  hasWaited = FindWhatShows(rest, _viewport.Size()) || hasWaited;
  if (!hasWaited) PrepareTextures(_quads, 1);
  SDL_RenderSetViewport(_renderer, &area);
  // In two halves, so that the rasteriser starts on the first while this thread hands over the second. With
  // more, the driver would wait here for the backdrop to be done.
  for (std::size_t i = 0; i < rest.size(); ++i) {
    rest[i].Draw(_renderer);
    if (i + 1 == rest.size() / 2) Gpu::Current()->StartDrawing();
  }
  SDL_RenderSetViewport(_renderer, nullptr);
}

bool Painter::PrepareOnly() {
  PrepareTextures(_quads, 2);
  return std::ranges::none_of(std::exchange(_quads, {}), LacksTexture);
}

void Painter::SetClip(const std::optional<Rect>& clip) { _shown = clip ? _view.Intersection(*clip) : _view; }

// Written so that a box that is not a number fails.
bool Painter::CanShow(const Rect& box) const {
  return box.max.x > _shown.min.x && box.min.x < _shown.max.x && box.max.y > _shown.min.y &&
         box.min.y < _shown.max.y && !box.IsEmpty() && !_shown.IsEmpty();
}

Vec2 Painter::PixelScale(const Affine& toWorld) const {
  const Affine toPixels = _toPixels * toWorld;
  return {std::hypot(toPixels.x.x, toPixels.x.y), std::hypot(toPixels.y.x, toPixels.y.y)};
}

// The copy nearest in scale: sampling a large picture far below its size reads memory scattered over it,
// which without a graphics card slows a whole page of the wardrobe by a tenth.
int Painter::LevelFor(float magnification) {
  constexpr float kHalvingBelow = std::numbers::sqrt2_v<float> / 2;
  int level = 0;
  for (; level < Texture::kMaxLevel && magnification < kHalvingBelow; ++level) magnification *= 2;
  return level;
}

void Painter::Fill(const Rect& place, const Affine& toWorld, const Paint& paint) {
  if (paint.color.a > 0 && CanShow(toWorld * place)) Add({.place = place}, toWorld, paint);
}

void Painter::Draw(const Texture& texture, int level, const Patch& patch, const Affine& toWorld,
                   const Paint& paint) {
  if (paint.color.a <= 0 || !CanShow(toWorld * patch.place)) return;
  Quad& quad = Add(patch, toWorld, paint);
  const float shrink = 1.f / (1 << level);
  texture.NoteNeed(level);
  quad.texture = &texture;
  quad.level = level;
  quad.source = {patch.source.min * shrink, patch.source.max * shrink};
}

Quad& Painter::Add(const Patch& patch, const Affine& toWorld, const Paint& paint) {
  const Affine squareToWorld =
      toWorld * Affine{{patch.place.Size().x, 0}, {0, patch.place.Size().y}, patch.place.min};
  const Rect clip = _toPixels * _shown;
  Quad& quad = _quads.emplace_back();
  quad.toPixels = _toPixels * squareToWorld;
  quad.clip =
      PixelRect{Vec2i(clip.min + 0.5f), Vec2i(clip.max + 0.5f)}.Intersection({{0, 0}, _viewport.Size()});
  quad.lower = ColorAt(paint, patch.heights[0]);
  quad.upper = ColorAt(paint, patch.heights[1]);
  quad.isAdditive = paint.isAdditive;
  quad.shine = ShineOf(paint.material, squareToWorld);
  return quad;
}

}  // namespace engine
