/*
 * Shows and hides a spinner together with its background and its collider, and starts or kills the
 * turning tween along with them.
 */
#include "mainmenu/ui/loading_circle.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/input/colliders.h"
#include "engine/scene/scene_fields.h"
#include "mainmenu/ui/endless_turn.h"

namespace ribbon {

void LoadingCircle::DeclareFields(Fields& fields) {
  fields("spriteRenderer", spriteRenderer);
  fields("backGround", backGround);
  fields("boxCollider2D", boxCollider2D);
}

void LoadingCircle::StartRotate() {
  // Both are tested, so a spinner that is shown but whose tween has ended is started again.
  if (_activeNow && _tween.IsActive()) return;
  SetShown(true);
  _tween = TurnEndlessly(spriteRenderer->node(), 0.6f);
}

void LoadingCircle::StopRotateAndHide() {
  // The tween goes first, so it cannot turn the node away from the upright position set below.
  _tween.Kill();
  SetShown(false);
  spriteRenderer->node().SetLocalRotation(Vec3());
}

void LoadingCircle::SetShown(bool isShown) {
  _activeNow = isShown;
  spriteRenderer->node().SetActive(isShown);
  backGround->node().SetActive(isShown);
  boxCollider2D->SetEnabled(isShown);
}

}  // namespace ribbon
