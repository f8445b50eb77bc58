#pragma once

#include <optional>

#include "engine/draw/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

// Shows and animates a skeleton.
//
// Fields: skeleton (an asset's name), color, animation (plays from the start), loop (true), timeScale (1).
class SkeletonRenderer : public Renderer {
 public:
  // Ready as soon as the fields are set. Throws `NullReferenceError` without skeleton data.
  Skeleton& GetSkeleton() const;
  void SetSkeletonData(std::shared_ptr<SkeletonData> data);

  // Short for the skeleton's own.
  std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool isLooping);
  void ClearTrack() { GetSkeleton().ClearTrack(); }

  void SetTimeScale(float scale) { _timeScale = scale; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void DeclareFields(Fields& fields) override;

 protected:
  // From the skeleton's space to the node's.
  virtual Affine Placement() const { return {}; }

 private:
  void Update() override;

  std::shared_ptr<SkeletonData> _data;
  std::string _firstAnimation;
  bool _loop = true;
  float _timeScale = 1;
  mutable std::optional<Skeleton> _skeleton;
  std::optional<Rect> _reach;
};

// A skeleton in world units, with its origin on the node.
class SkeletonAnimation final : public SkeletonRenderer {};

// A skeleton in the interface: its set-up pose is fitted into the node's rectangle. While that is empty, it
// has its natural size in canvas units, with its origin on the node.
class SkeletonGraphic final : public SkeletonRenderer {
 public:
  // Gives the node the rectangle that the skeleton takes up at its natural size.
  void MatchRectWithBounds();

 private:
  Affine Placement() const override;
};

}  // namespace engine
