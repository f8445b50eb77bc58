#pragma once

#include "core/prelude.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tasks/task.h"

namespace ribbon {

// The animations of a doll or pet: a reaction plays once, and then the figure idles again. Of two reactions
// the newer wins.
class ReactingFigure : public virtual Object {
 public:
  ReactingFigure(Ref<SkeletonRenderer> skeleton, std::string idleAnimation)
      : _skeleton(std::move(skeleton)), _idleAnimation(std::move(idleAnimation)) {}

  void Idle() { Loop(_idleAnimation); }
  void Loop(std::string_view animation);
  void React(std::string_view animation);

 private:
  Task<> IdleAfter(std::shared_ptr<TrackEntry> entry);

  Ref<SkeletonRenderer> _skeleton;
  std::string _idleAnimation;
};

}  // namespace ribbon
