#include "engine/draw/sprite_painting.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this magnification a filtered edge turns into a visible blur.
constexpr float kMaxSoftEdge = 2;
// Half the gap that the packer leaves between pictures.
constexpr int kMaxFringe = 4;

// A stretch along one axis: from pixels of the texture to a length of the place.
struct Slice {
  float source[2];
  float place[2];

  float Scale() const { return (place[1] - place[0]) / (source[1] - source[0]); }
  void MoveEnd(int end, float to) {
    place[end] += (to - source[end]) * Scale();
    source[end] = to;
  }
};

// A sprite's one to three slices along one axis.
class Slices {
 public:
  Slices(const Sprite& sprite, int axis, const Rect& place, float borderUnit) : _sprite(sprite), _axis(axis) {
    const float lower = borderUnit > 0 ? sprite.GetBorder().lower[axis] : 0;
    const float upper = borderUnit > 0 ? sprite.GetBorder().upper[axis] : 0;
    const Rect& trimmed = sprite.TextureRect();
    const float start = trimmed.min[axis] - sprite.Offset()[axis], end = start + sprite.Size()[axis];
    // Borders that meet leave the line between them to be stretched.
    const float slack = end - start - lower - upper < 0.1f ? 0.05f : 0;
    const float sources[] = {start, start + lower - slack, end - upper + slack, end};
    const float places[] = {place.min[axis], place.min[axis] + lower * borderUnit,
                            place.max[axis] - upper * borderUnit, place.max[axis]};
    for (int i = 0; i < 3; ++i) {
      Slice slice{{sources[i], sources[i + 1]}, {places[i], places[i + 1]}};
      const float from = std::max(sources[i], trimmed.min[axis]),
                  to = std::min(sources[i + 1], trimmed.max[axis]);
      if (to <= from || places[i + 1] <= places[i]) continue;
      slice.MoveEnd(0, from);
      slice.MoveEnd(1, to);
      _slices[_count++] = slice;
    }
  }

  const Slice* begin() const { return _slices; }
  const Slice* end() const { return _slices + _count; }

  // Filtering spreads a picture a little past its rectangle. Drawing that fringe keeps turned edges smooth;
  // but a picture that is stretched to fill something must stay solid up to its edge.
  void FinishEdges(float pixelScale, int level) {
    const float limit = _sprite.GetTexture()->Size()[_axis];
    const float offset = _sprite.Offset()[_axis];
    const bool isTrimmed[] = {offset > 0,
                              offset + _sprite.TextureRect().Size()[_axis] < _sprite.Size()[_axis]};
    for (int side = 0; side < 2 && _count > 0; ++side) {
      Slice& slice = _slices[side * (_count - 1)];
      const float edge = slice.source[side], outwards = side == 0 ? -1 : 1;
      if (edge <= 0 || edge >= limit) continue;
      if (_sprite.HasClearSurround() && (isTrimmed[side] || slice.Scale() * pixelScale <= kMaxSoftEdge)) {
        slice.MoveEnd(side, std::clamp(edge + outwards * std::min(1 << level, kMaxFringe), 0.f, limit));
      } else {
        slice.source[side] -= outwards * 0.5f;
      }
    }
  }

 private:
  const Sprite& _sprite;
  int _axis;
  Slice _slices[3];
  int _count = 0;
};

// Borders that don't fit shrink on both axes alike, so that round corners stay round.
float FittingBorderUnit(const Sprite& sprite, Vec2 room, float unit) {
  const Vec2 borders = sprite.GetBorder().lower + sprite.GetBorder().upper;
  if (borders == Vec2(0)) return 0;
  for (int axis = 0; axis < 2; ++axis) {
    if (borders[axis] > 0) unit = std::min(unit, room[axis] / borders[axis]);
  }
  return unit;
}

}  // namespace

void DrawSprite(Painter& painter, const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
  DrawStretched(painter, sprite, sprite.Bounds(), 0, toWorld, paint);
}

void DrawStretched(Painter& painter, const Sprite& sprite, const Rect& place, float borderUnit,
                   const Affine& toWorld, const Paint& paint) {
  if (paint.color.a <= 0 || place.IsEmpty() || !painter.CanShow(toWorld * place)) return;
  borderUnit = FittingBorderUnit(sprite, place.Size(), borderUnit);
  const Vec2 pixelScale = painter.PixelScale(toWorld);
  const Vec2 magnification = pixelScale * (borderUnit > 0 ? Vec2(borderUnit) : place.Size() / sprite.Size());
  const int level = Painter::LevelFor(std::max(magnification.x, magnification.y));

  Slices columns(sprite, 0, place, borderUnit), rows(sprite, 1, place, borderUnit);
  columns.FinishEdges(pixelScale.x, level);
  rows.FinishEdges(pixelScale.y, level);
  for (const Slice& row : rows) {
    const Vec2 heights = (Vec2(row.place[0], row.place[1]) - place.min.y) / place.Size().y;
    for (const Slice& column : columns) {
      const Patch patch{{{column.source[0], row.source[0]}, {column.source[1], row.source[1]}},
                        {{column.place[0], row.place[0]}, {column.place[1], row.place[1]}},
                        heights};
      painter.Draw(*sprite.GetTexture(), level, patch, toWorld, paint);
    }
  }
}

}  // namespace engine
