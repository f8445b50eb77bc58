#pragma once

#include "core/entities/entity_behaviour.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
}  // namespace engine

namespace ribbon {

// The animated logo that opens every run. Its background hides it until it plays.
//
// Fields: skeletonAnimation, bg.
class CompanyLogo : public EntityBehaviour {
 public:
  static constexpr char Beauty[] = "beauty";

  // Ends with the animation.
  Task<> PlayAnim();
  // Removes the logo's node once the animation has ended.
  void Destroy() { DestroyWhenPlayed().Forget(); }

  void Awake() override;
  void DeclareFields(Fields& fields) override;

 private:
  bool HasPlayed() const;
  Task<> DestroyWhenPlayed();

  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<SpriteRenderer> bg;
  std::shared_ptr<TrackEntry> _entry;
};

}  // namespace ribbon
