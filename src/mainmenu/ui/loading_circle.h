#pragma once

#include "core/entities/entity_behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace ribbon {

// The main menu's spinner. While it shows, its collider keeps the pointer from the menu.
//
// Fields: spriteRenderer (turns), backGround, boxCollider2D. The first two are shown and hidden with their
// nodes.
class LoadingCircle : public EntityBehaviour {
 public:
  void StartRotate();
  void StopRotateAndHide();

  void DeclareFields(Fields& fields) override;

 private:
  void SetShown(bool isShown);

  Ref<SpriteRenderer> spriteRenderer;
  Ref<SpriteRenderer> backGround;
  Ref<BoxCollider2D> boxCollider2D;
  bool _activeNow = false;
  Tween _tween;
};

}  // namespace ribbon
