/*
 * Ties a `Skeleton` to a scene node: builds it from the data on first use, advances it by scaled
 * game time and draws it through the node's transform. `Placement` sits between the two spaces,
 * and `SkeletonGraphic` overrides it to fit the set-up pose into the node's rectangle.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/tasks/clock.h"

namespace engine {

Skeleton& SkeletonRenderer::GetSkeleton() const {
  if (!_skeleton) {
    if (!_data) throw NullReferenceError(node().Path() + " has no skeleton");
    _skeleton.emplace(_data);
    if (!_firstAnimation.empty()) _skeleton->SetAnimation(_firstAnimation, _loop);
  }
  return *_skeleton;
}

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
  // The next use builds a skeleton from the new data and starts the first animation again.
  // `_reach` must go too, as it was measured on the old data.
  _skeleton.reset();
  _data = std::move(data);
  _reach.reset();
}

std::shared_ptr<TrackEntry> SkeletonRenderer::SetAnimation(std::string_view name, bool isLooping) {
  return GetSkeleton().SetAnimation(name, isLooping);
}

void SkeletonRenderer::Update() {
  if (_data) GetSkeleton().Advance(Clock::DeltaTime() * _timeScale);
}

Rect SkeletonRenderer::LocalBounds() const { return _data ? Placement() * GetSkeleton().Bounds() : Rect(); }

void SkeletonRenderer::Draw(Painter& painter) {
  if (!_data) return;
  if (!_reach) _reach = GetSkeleton().Reach();
  const Affine toWorld = node().LocalToWorld() * Placement();
  if (painter.CanShow(toWorld * *_reach)) GetSkeleton().Draw(painter, toWorld, GetColor());
}

void SkeletonRenderer::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("skeleton", _data);
  fields("animation", _firstAnimation);
  fields("loop", _loop);
  fields("timeScale", _timeScale);
}

void SkeletonGraphic::MatchRectWithBounds() {
  const Rect bounds = GetSkeleton().SetupBounds();
  if (bounds.IsEmpty()) return;
  node().SetSize(bounds.Size() * kCanvasUnitsPerWorldUnit);
  // The pivot is where the skeleton's origin lies within the box: bounds from (-1, 0) to (3, 2)
  // give (0.25, 0).
  node().SetPivot(-bounds.min / bounds.Size());
}

Affine SkeletonGraphic::Placement() const {
  const Rect rect = node().LocalRect(), bounds = GetSkeleton().SetupBounds();
  if (rect.IsEmpty() || bounds.IsEmpty()) return Affine::Of({}, 0, Vec2(kCanvasUnitsPerWorldUnit));
  const Vec2 ratio = rect.Size() / bounds.Size();
  // The smaller ratio keeps the proportions and fits both ways: a 2 by 4 figure in a 200 by 100
  // rectangle is scaled by 25, to 50 by 100, and centred.
  const float scale = std::min(ratio.x, ratio.y);
  return Affine::Of(rect.Center() - bounds.Center() * scale, 0, Vec2(scale));
}

}  // namespace engine
