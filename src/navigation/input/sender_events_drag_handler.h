#pragma once

#include "core/events/navigation_events.h"

namespace ribbon {

// The drag router: passes one drag at a time on to the mover of the carousel, the tools or the sliders.
class SenderEventsDragHandler final : public ISenderEventsDragHandlerEntity {
 public:
  void GetMover() override;
  bool SetEntity(Ref<EntityBehaviour> entity, SceneNames sceneName,
                 Ref<EntityBehaviour>& movingEntity) override;

  void OnBeginDrag(Vec3 pos) override;
  // These two do nothing once the drag has been interrupted, or when its begin failed.
  void OnDrag(Vec3 deviation) override;
  void OnEndDrag(Vec3 pos) override;

  // Ends a running drag where it is, as if the finger had been lifted.
  void InterruptDrag();

 private:
  template <class Mover, class Entity>
  Ref<EntityBehaviour> HandOver(const Ref<EntityBehaviour>& entity);

  Ref<IMover> _mover;
  bool _isDraggingNow = false;
  // Empty for the carousel.
  Ref<EntityBehaviour> _movingEntity;
  Vec3 _lastPos;
};

}  // namespace ribbon
