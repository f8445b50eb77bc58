#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer_events.h"
#include "engine/tween/tween.h"

namespace ribbon {

class PreviewFrame;

// The small button on a recolourable item's frame. While that is selected, it opens and closes the sliders.
class PaletteButton final : public EntityBehaviour, public IPointerClickHandler {
 public:
  Ref<PreviewFrame> Frame;

  void OnPointerClick(const PointerEventData& eventData) override;
  void ToActiveState();
  void ToDefaultState();
  void KillSequence();

  void DeclareFields(Fields& fields) override;

 private:
  void ShowState(bool isActive);

  std::shared_ptr<Sprite> defaultSprite;
  std::shared_ptr<Sprite> activeSprite;
  float maxScale = 1.3f;
  float minScale = 0.8f;
  float timeInSeconds = 0.15f;
  Sequence _sequence;
};

}  // namespace ribbon
