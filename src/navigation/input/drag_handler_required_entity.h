#pragma once

#include "core/entities/entity_behaviour.h"
#include "core/types/scene_names.h"
#include "navigation/input/drag_handler.h"

namespace ribbon {

// The drag of a skin-care tool or a colour slider. The router says which object it moves, and the first step
// carries that object to the finger. A drag that is refused, or whose begin fails, is ignored to its end.
class DragHandlerRequiredEntity final : public DragHandler {
 public:
  void OnBeginDrag(const PointerEventData& eventData) override;

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;

  SceneNames sceneName = SceneNames::SkinCare;
  // The tool or slider on this node.
  Ref<EntityBehaviour> _entityBehaviourRiserEventOnStart;
  Ref<EntityBehaviour> _movingEntity;
};

}  // namespace ribbon
